/*
 * Listens for touches while enabled and raises OnInterruptCall at the first one inside its
 * collider. Nothing here clears touched, so switching the object off and on does not arm it again.
 */
#include "minigames/frame/hints/hint_interrupt_zone.h"

#include "engine/physics/collider.h"
#include "engine/types/type_table.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "shell/input/touch_screen.h"

namespace wenla {

void HintInterruptZone::Describe(TypeTable<HintInterruptZone>& type) {
    type.Field("myZone", &HintInterruptZone::myZone)
        .Field("OnInterruptCall", &HintInterruptZone::OnInterruptCall)
        .State("touched", &HintInterruptZone::touched);
}

void HintInterruptZone::OnEnabled() {
    if (!myZone) {
        myZone = Get<Collider>();
    }
    TouchScreen::Instance->OnTouchDownEvent.Add(*this, &HintInterruptZone::OnTouchDown);
}

void HintInterruptZone::OnDisabled() {
    // The touch screen may already be gone when this is disabled, as when a scene is torn down.
    if (TouchScreen::Instance) {
        TouchScreen::Instance->OnTouchDownEvent.Remove(*this);
    }
}

void HintInterruptZone::OnTouchDown(Vec2 screenPoint) {
    if (!touched && myZone->Contains(MiniGamesWithTable::inst()->ScreenToWorld(screenPoint))) {
        touched = true;
        OnInterruptCall.Raise();
    }
}

} // namespace wenla
