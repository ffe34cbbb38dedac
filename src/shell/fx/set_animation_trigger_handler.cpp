/*
 * Forwards a parameter name to the animator as a trigger or a bool, and keeps no state of its own.
 */
#include "shell/fx/set_animation_trigger_handler.h"

#include "engine/animation/animator.h"
#include "engine/types/type_table.h"

namespace wenla {

void SetAnimationTriggerHandler::Describe(TypeTable<SetAnimationTriggerHandler>& type) {
    // The animator is marked as required, and the methods below use it without a test.
    type.Required("animator", &SetAnimationTriggerHandler::animator)
        .Operation("SetTrigger", &SetAnimationTriggerHandler::SetTrigger)
        .Operation("SetBoolTrue", &SetAnimationTriggerHandler::SetBoolTrue)
        .Operation("SetBoolFalse", &SetAnimationTriggerHandler::SetBoolFalse);
}

void SetAnimationTriggerHandler::SetTrigger(const std::string& trName) {
    animator->SetTrigger(trName);
}

void SetAnimationTriggerHandler::SetBoolTrue(const std::string& boolName) {
    // The caller passes only a name, so the value lies in the choice of method.
    animator->SetBool(boolName, true);
}

void SetAnimationTriggerHandler::SetBoolFalse(const std::string& boolName) {
    animator->SetBool(boolName, false);
}

} // namespace wenla
