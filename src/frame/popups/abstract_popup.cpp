/*
 * Opens and closes a popup without animation and passes key presses on to its buttons. Open keeps
 * the callback and shows the popup; Close locks it, hides it and calls back with the result.
 * Subclasses that replace the two animation steps must unlock the popup and call closeCallback_
 * themselves.
 */
#include "frame/popups/abstract_popup.h"

#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "frame/popups/popup_buttons.h"

namespace wenla {

namespace {

bool Press(const Ref<Button>& plain, const Ref<BasePopupCloseButton>& closing) {
    if (plain) {
        plain->onClick.Raise();
    } else if (closing) {
        closing->SimulateClick();
    }
    // True for a button that exists, even if the popup then refuses to close.
    return plain || closing;
}

} // namespace

void AbstractPopup::Describe(TypeTable<AbstractPopup>& type) {
    type.Field("escapeNativeBtn", &AbstractPopup::escapeNativeBtn)
        .Field("returnNativeBtn", &AbstractPopup::returnNativeBtn)
        .Field("defaultCloseButton", &AbstractPopup::defaultCloseButton)
        .Field("returnCloseButton", &AbstractPopup::returnCloseButton)
        .State("isReadyToClose", &AbstractPopup::isReadyToClose_);
}

void AbstractPopup::Open(Callback<PopupCloseResult> closeCallback) {
    closeCallback_ = std::move(closeCallback);
    ShowAnimation();
}

void AbstractPopup::Close(PopupCloseResult result) {
    if (IsReadyToClose()) {
        // Locked first, so a second Close during the hiding does nothing.
        LockForClosing();
        StartHideAnimation(result);
    }
}

bool AbstractPopup::PressEscapeButton() const {
    return Press(escapeNativeBtn, EscapeCloseButton());
}

bool AbstractPopup::PressReturnButton() const {
    return Press(returnNativeBtn, ReturnCloseButton());
}

void AbstractPopup::ShowAnimation() {
    Owner().SetActive(true);
    UnlockForClosing();
}

void AbstractPopup::StartHideAnimation(PopupCloseResult result) {
    Owner().SetActive(false);
    closeCallback_(result);
}

} // namespace wenla
