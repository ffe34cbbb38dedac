/*
 * Registers both notices in the type table and ties the finger of PanelGoToModelShow to its
 * window: opening and closing each pass ShowWindow a callback that switches the finger on or off.
 */
#include "dressup/panels/room_notices.h"

#include "engine/types/type_table.h"

namespace wenla {

void PanelUnderWearVisible::Describe(TypeTable<PanelUnderWearVisible>& type) {
    type.Base<WindowsManager>()
        .Operation("PressButtonShow", &PanelUnderWearVisible::PressButtonShow)
        .Operation("PressButtonHide", &PanelUnderWearVisible::PressButtonHide);
}

void PanelGoToModelShow::Describe(TypeTable<PanelGoToModelShow>& type) {
    type.Base<WindowsManager>()
        .Required("finger", &PanelGoToModelShow::finger)
        .Required("target", &PanelGoToModelShow::target);
}

void PanelGoToModelShow::Show() {
    ShowWindow(true, Callback<>(*this, [this] { ActivateFinger(true); }));
}

void PanelGoToModelShow::CloseWindow() {
    ShowWindow(false, Callback<>(*this, [this] { ActivateFinger(false); }));
}

// Runs for both cases, and reads the target's position afresh, since it may have moved.
void PanelGoToModelShow::ActivateFinger(bool activate) const {
    finger->SetActive(activate);
    finger->SetPosition(target->Position());
}

} // namespace wenla
