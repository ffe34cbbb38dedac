/*
 * Ends objects and the record of counts that they share with their handles. The last hold deletes
 * the object, whose destructor detaches it from the record; the record goes once object, holds and
 * refs are all gone.
 */
#include "engine/core/object.h"

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"

namespace wenla {

namespace detail {

void DropRef(Life* life) {
    if (life && --life->refs == 0 && !life->object && life->holds == 0) {
        delete life;
    }
}

void DropHold(Life* life) {
    if (!life || --life->holds > 0) {
        return;
    }
    if (life->object) {
        // Lent back for the destructor, which gives up the owner's hold like that of any other object.
        life->holds = 1;
        // Set before the delete, so that destructors of derived classes already find every Ref to
        // this object empty.
        life->alive = false;
        delete life->object;
    } else if (life->refs == 0) {
        delete life;
    }
}

void ThrowEmptyRef(const std::type_info& pointerType, bool destroyed) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw std::logic_error(Format("used {} reference to {}", destroyed ? "a dead" : "an empty", name));
}

} // namespace detail

Object::Object() : life_(new detail::Life{.object = this}) {}

Object::~Object() {
    life_->alive = false;
    // Cleared before the hold is dropped, or DropHold would delete the object a second time.
    life_->object = nullptr;
    detail::DropHold(life_);
}

std::string Object::Label() const {
    return TypeName(typeid(*this));
}

void ReportFailure(const Object* subject, std::string_view what, const std::exception& error) {
    if (subject) {
        Log::Error("{} failed in {}: {}", subject->Label(), what, error.what());
    } else {
        Log::Error("Failure in {}: {}", what, error.what());
    }
}

} // namespace wenla
