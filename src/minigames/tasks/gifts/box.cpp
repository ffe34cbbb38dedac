/*
 * Switches the gift box between its open and its closed look and sets off its finishing animation;
 * it wakes open, and the shadow goes with the open look.
 */
#include "minigames/tasks/gifts/box.h"

#include "engine/animation/animator.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"

namespace wenla {

void Box::Describe(TypeTable<Box>& type) {
    type.Required("open_", &Box::open_)
        .Required("closed", &Box::closed)
        .Required("shadow", &Box::shadow)
        .Operation("CloseBox", &Box::CloseBox)
        .Operation("Finish", &Box::Finish);
}

void Box::Validate(ContentCheck& check) const {
    const Ref<Animator> animator = Get<Animator>();
    if (check.Expect(static_cast<bool>(animator), "a box needs an Animator")) {
        animator->ExpectParameters(check, {"Finish"});
    }
}

void Box::SetOpen(bool open) {
    open_->SetActive(open);
    shadow->SetActive(open);
    closed->SetActive(!open);
}

void Box::Finish() {
    // The animator is used without a check, relying on `Validate`, which demands one with this
    // trigger.
    Get<Animator>()->SetTrigger("Finish");
}

} // namespace wenla
