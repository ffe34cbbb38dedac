/// A question window with a yes button and a no button.
#pragma once

#include "shell/windows/popup_panel.h"

namespace wenla {

class YesNoPopUp : public PopupPanel {
public:
    Event<> onNoClick;

    void PressNoButton();
    /// Replaces the listeners that code added to either event.
    void SetAction(Callback<> onYes, Callback<> onNo = {});
    using PopupPanel::Show;
    void Show(Callback<> onAgree);

    static void Describe(TypeTable<YesNoPopUp>& type);
};

} // namespace wenla
