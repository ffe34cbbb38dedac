/// A popup that comes and goes at once. Subclasses animate it.
#pragma once

#include "engine/scene/component.h"
#include "frame/popups/popup_id.h"

namespace wenla {

class BasePopupCloseButton;
class Button;

class AbstractPopup : public Component {
public:
    // What Escape and Return press: the plain button if there is one, and otherwise the close button.
    Ref<Button> escapeNativeBtn;
    Ref<Button> returnNativeBtn;
    Ref<BasePopupCloseButton> defaultCloseButton;
    Ref<BasePopupCloseButton> returnCloseButton;

    const Ref<BasePopupCloseButton>& EscapeCloseButton() const { return defaultCloseButton; }
    const Ref<BasePopupCloseButton>& ReturnCloseButton() const { return returnCloseButton; }

    void Open(Callback<PopupCloseResult> closeCallback);
    /// Ignored while it is still appearing, already leaving, or locked.
    void Close(PopupCloseResult result = PopupCloseResult::Cancel);

    virtual bool IsReadyToClose() const { return isReadyToClose_; }
    void LockForClosing() { isReadyToClose_ = false; }
    void UnlockForClosing() { isReadyToClose_ = true; }

    /// These say whether there was a button to press.
    bool PressEscapeButton() const;
    bool PressReturnButton() const;

    static void Describe(TypeTable<AbstractPopup>& type);

protected:
    virtual void ShowAnimation();
    virtual void StartHideAnimation(PopupCloseResult result);
    virtual void OnCompleteShowingAnimation() { UnlockForClosing(); }

    Callback<PopupCloseResult> closeCallback_;

private:
    bool isReadyToClose_ = false;
};

} // namespace wenla
