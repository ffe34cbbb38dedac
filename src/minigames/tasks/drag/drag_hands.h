/// The pair of hands that rubs along with the player's finger.
#pragma once

#include "engine/core/enums.h"
#include "engine/scene/component.h"

namespace wenla {

class Animator;

class DragHands final : public Component {
public:
    /// Each is also a state of the animator.
    WENLA_NESTED_ENUM(HandStates, Idle, FlatMove, FlatRound, EdgeMove, EdgePound)

    Ref<Animator> animator;
    Ref<SceneObject> flatHands;
    Ref<SceneObject> edgeHands;
    HandStates defaultState = HandStates::Idle;
    HandStates currentState = HandStates::Idle;

    void ActivateState(HandStates state);
    void ActivateStateButton(int state) { ActivateState(static_cast<HandStates>(state)); }
    /// Shows them, paused.
    void ActivateDefaultState();
    void PauseHands(bool pause);

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<DragHands>& type);
};

} // namespace wenla
