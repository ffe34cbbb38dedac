/*
 * Flips a flag when a usable toggle is clicked, with clicks and code sharing SetOn, which swaps
 * the marks before it tells listeners.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/types/type_table.h"

namespace wenla {

void Toggle::Describe(TypeTable<Toggle>& type) {
    type.Base<Control>()
        .Field("isOn", &Toggle::isOn_)
        .Field("onMark", &Toggle::onMark)
        .Field("offMark", &Toggle::offMark)
        .Field("onChanged", &Toggle::onChanged)
        .Operation("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    // The new state is already stored when the event is raised, so a listener that sets it again
    // stops here.
    if (std::exchange(isOn_, on) == on) {
        return;
    }
    ShowMarks();
    onChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsUsable()) {
        return;
    }
    PlaySound();
    SetOn(!isOn_);
}

void Toggle::ShowMarks() const {
    if (onMark) {
        onMark->SetActive(isOn_);
    }
    if (offMark) {
        offMark->SetActive(!isOn_);
    }
}

} // namespace wenla
