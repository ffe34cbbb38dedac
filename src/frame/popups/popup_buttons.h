/// The buttons that close and open popups.
#pragma once

#include "frame/popups/popup_id.h"
#include "frame/util/tap_action.h"

namespace wenla {

class AbstractPopup;
class IPopupService;
class SoundService;

// Closes its popup with a fixed result, whether it is tapped or pressed through Escape or Return.
class BasePopupCloseButton : public TapAction {
public:
    PopupCloseResult popupCloseResult = PopupCloseResult::Ok;
    // SimulateClick needs it, so Describe registers it as required.
    Ref<AbstractPopup> basePopup;

    // Final, so that taps and keys stay on one path; subclasses override SimulateClick instead.
    void Click() final { SimulateClick(); }
    virtual void SimulateClick();

    static void Describe(TypeTable<BasePopupCloseButton>& type);
};

/// Clicks aloud, even when the popup is not ready to close.
class PopupCloseButton final : public BasePopupCloseButton {
public:
    void SimulateClick() override;

    static void Describe(TypeTable<PopupCloseButton>& type);

private:
    Ref<SoundService> soundService_;
};

class AbstractPopupOpenButton : public TapAction {
public:
    // Asked at every click, so a subclass may name a different popup each time.
    virtual PopupId Popupid() const = 0;
    void Click() override;

    static void Describe(TypeTable<AbstractPopupOpenButton>& type);

private:
    Ref<IPopupService> popupService_;
};

class PopupOpenButton final : public AbstractPopupOpenButton {
public:
    PopupId popupId = PopupId::None;

    PopupId Popupid() const override { return popupId; }

    static void Describe(TypeTable<PopupOpenButton>& type);
};

} // namespace wenla
