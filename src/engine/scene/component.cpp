/*
 * Ties the calls on a component to the two engine parts that do the work: Lifecycle for enabling
 * and destruction, Scheduler for routines and timed calls.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/scene/lifecycle.h"
#include "engine/types/type_table.h"

namespace wenla {

void Component::Describe(TypeTable<Component>& type) {
    // Goes through the setter, so that a change on an awake component runs its hooks.
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled)
        .Operation("SetEnabled", &Component::SetEnabled);
}

// Works after the object's destruction too, where `Owner` would throw, so log lines can use it.
std::string Component::Label() const {
    // The name that content uses, which can differ from the C++ one.
    const std::string& described = TypeOf(*this).name;
    return (owner_ ? owner_->Path() : "(destroyed)") + ':' +
           (described.empty() ? Object::Label() : described);
}

void Component::SetEnabled(bool enabled) {
    Lifecycle::SetEnabled(*this, enabled);
}

TaskHandle Component::StartRoutine(Routine routine) {
    // Being disabled does not prevent a start; an inactive object or a dying component does, and
    // the caller gets an empty handle.
    if (dying_ || !owner_ || !owner_->IsActiveInWorld()) {
        Log::Warning("{} is inactive, so a routine was not started on it", Label());
        return {};
    }
    return Scheduler::Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    Scheduler::StopRoutines(*this);
}

TaskHandle Component::CallAfter(float seconds, Callback<> call) {
    return Scheduler::CallAfter(*this, seconds, std::move(call));
}

TaskHandle Component::CallEvery(float firstDelay, float interval, Callback<> call) {
    // `CallEvery(2, 0.5f, call)` first calls after 2 seconds and then every half second.
    return Scheduler::CallAfter(*this, firstDelay, std::move(call), interval);
}

void Component::CancelCalls() {
    Scheduler::CancelCalls(*this);
}

void Component::Destroy() {
    Lifecycle::DestroyLater(*this);
}

void Component::DestroyNow() {
    Lifecycle::DestroyNow(*this);
}

const TypeInfo& detail::ComponentType() {
    return TypeOf<Component>();
}

void detail::StartOperationRoutine(Object& component, Routine routine) {
    dynamic_cast<Component&>(component).StartRoutine(std::move(routine));
}

} // namespace wenla
