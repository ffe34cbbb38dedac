/*
 * Turns a tap into one Click, subscribing to the button while enabled or else using the object's
 * own pointer event.
 */
#include "frame/util/tap_action.h"

#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"

namespace wenla {

void TapAction::Describe(TypeTable<TapAction>& type) {
    type.Field("btn", &TapAction::btn).Operation("Click", &TapAction::Click);
}

void TapAction::OnEnabled() {
    if (!btn) {
        btn = Get<Button>();
    }
    if (btn) {
        btn->onClick.Add(*this, &TapAction::Click);
    }
}

void TapAction::OnDisabled() {
    if (btn) {
        btn->onClick.Remove(*this);
    }
}

void TapAction::OnPointerClick(const PointerEvent&) {
    // With a button, its onClick already calls Click, and a second call here would run the action
    // twice.
    if (!btn) {
        Click();
    }
}

} // namespace wenla
