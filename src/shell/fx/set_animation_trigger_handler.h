/// Passes events bound in content on to an animator.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Animator;

class SetAnimationTriggerHandler final : public Component {
public:
    Ref<Animator> animator;

    void SetTrigger(const std::string& trName);
    void SetBoolTrue(const std::string& boolName);
    void SetBoolFalse(const std::string& boolName);

    static void Describe(TypeTable<SetAnimationTriggerHandler>& type);
};

} // namespace wenla
