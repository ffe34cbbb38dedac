/*
 * Adds a "no" answer to the popup: PressNoButton closes the window first and then raises
 * onNoClick, so a listener may open another.
 */
#include "shell/windows/yes_no_pop_up.h"

#include "engine/types/type_table.h"

namespace wenla {

void YesNoPopUp::Describe(TypeTable<YesNoPopUp>& type) {
    type.Base<PopupPanel>()
        .Field("onNoClick", &YesNoPopUp::onNoClick)
        .Operation("PressNoButton", &YesNoPopUp::PressNoButton);
}

void YesNoPopUp::PressNoButton() {
    CloseWindow();
    onNoClick.Raise();
}

void YesNoPopUp::SetAction(Callback<> onYes, Callback<> onNo) {
    PopupPanel::SetAction(std::move(onYes));
    onNoClick.RemoveAll();
    onNoClick.Add(*this, std::move(onNo));
}

void YesNoPopUp::Show(Callback<> onAgree) {
    // Leaving out `onNo` also drops the "no" listener of an earlier question.
    SetAction(std::move(onAgree));
    ShowWindow(true);
}

} // namespace wenla
