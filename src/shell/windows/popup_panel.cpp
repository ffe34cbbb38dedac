/*
 * Closes the window on a yes and passes the press on to the listeners.
 */
#include "shell/windows/popup_panel.h"

#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_text.h"

namespace wenla {

void PopupPanel::Describe(TypeTable<PopupPanel>& type) {
    type.Base<WindowsManager>()
        .Field("TextBox", &PopupPanel::TextBox)
        .Field("onYesClick", &PopupPanel::onYesClick)
        .Operation("PressYesButton", &PopupPanel::PressYesButton)
        .Operation("SetText", &PopupPanel::SetText);
}

void PopupPanel::PressYesButton() {
    // Closing comes first: otherwise a listener that showed this same window again would have it
    // closed straight afterwards.
    CloseWindow();
    onYesClick.Raise();
}

void PopupPanel::SetText(const std::string& text) {
    TextBox->SetText(text);
}

void PopupPanel::SetAction(Callback<> onYes) {
    // Without this, a window used for a second question would also run the first one's action.
    onYesClick.RemoveAll();
    onYesClick.Add(*this, std::move(onYes));
}

} // namespace wenla
