/*
 * Shows a pair of hands in one of a few poses, flat or on edge. The names of the enum double as
 * the animator's state names, so renaming one side breaks the link. Pose and pause are separate:
 * `ActivateState` leaves the animator's speed alone.
 */
#include "minigames/tasks/drag/drag_hands.h"

#include "engine/animation/animator_playback.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"

#include <stdexcept>

namespace wenla {

void DragHands::Describe(TypeTable<DragHands>& type) {
    type.Required("animator", &DragHands::animator)
        .Field("flatHands", &DragHands::flatHands)
        .Field("edgeHands", &DragHands::edgeHands)
        .Field("defaultState", &DragHands::defaultState)
        .State("currentState", &DragHands::currentState)
        .Operation("ActivateStateButton", &DragHands::ActivateStateButton)
        .Operation("ActivateDefaultState", &DragHands::ActivateDefaultState)
        .Operation("PauseHands", &DragHands::PauseHands);
}

void DragHands::Validate(ContentCheck& check) const {
    animator->ExpectStates(check, {EnumName(defaultState)});
}

void DragHands::ActivateState(HandStates state) {
    // `ActivateStateButton` casts any int to the enum, so the range is checked here.
    if (state < HandStates::Idle || state > HandStates::EdgePound) {
        throw std::out_of_range("state");
    }
    const std::string name = EnumName(state);
    // Asking for the state already playing does not restart it, and leaves `currentState` and both
    // objects as they are.
    if (animator->StateName() == name) {
        return;
    }
    currentState = state;
    animator->Play(name);
    const bool onEdge = state == HandStates::EdgeMove || state == HandStates::EdgePound;
    if (flatHands) {
        flatHands->SetActive(!onEdge);
    }
    if (edgeHands) {
        edgeHands->SetActive(onEdge);
    }
}

void DragHands::ActivateDefaultState() {
    Owner().SetActive(true);
    PauseHands(true);
    // The hands stay frozen in this pose until `PauseHands(false)`.
    ActivateState(defaultState);
}

void DragHands::PauseHands(bool pause) {
    animator->speed = pause ? 0 : 1;
}

} // namespace wenla
