/*
 * Turns taps into popup calls: close buttons pass their result to the popup they belong to, and
 * open buttons ask the popup service for an id. Escape and Return reach the close buttons through
 * SimulateClick as well, so they act like taps.
 */
#include "frame/popups/popup_buttons.h"

#include "engine/types/type_table.h"
#include "frame/popups/abstract_popup.h"
#include "frame/popups/i_popup_service.h"
#include "frame/sound/sound_service.h"

namespace wenla {

void BasePopupCloseButton::Describe(TypeTable<BasePopupCloseButton>& type) {
    type.Base<TapAction>()
        .Field("popupCloseResult", &BasePopupCloseButton::popupCloseResult)
        .Required("basePopup", &BasePopupCloseButton::basePopup);
}

void BasePopupCloseButton::SimulateClick() {
    basePopup->Close(popupCloseResult);
}

void PopupCloseButton::Describe(TypeTable<PopupCloseButton>& type) {
    type.Base<BasePopupCloseButton>().Inject(&PopupCloseButton::soundService_);
}

void PopupCloseButton::SimulateClick() {
    BasePopupCloseButton::SimulateClick();
    soundService_->PlayClick();
}

void AbstractPopupOpenButton::Describe(TypeTable<AbstractPopupOpenButton>& type) {
    type.Base<TapAction>().Inject(&AbstractPopupOpenButton::popupService_);
}

void AbstractPopupOpenButton::Click() {
    // No callback is given, so the result of the popup does not come back to the button.
    popupService_->Open(Popupid());
}

void PopupOpenButton::Describe(TypeTable<PopupOpenButton>& type) {
    type.Base<AbstractPopupOpenButton>().Field("popupId", &PopupOpenButton::popupId);
}

} // namespace wenla
