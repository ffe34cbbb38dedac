/*
 * Creates popups from templates, keeps the open ones in popupsQueue_ and gives the keys to the
 * newest, at the back. Open adds a popup to the queue and shows the canvas; the popup's close
 * callback takes it out again, destroys it and hides the canvas after the last one. A popup that
 * is still leaving stays in the queue until then.
 */
#include "frame/popups/popup_service.h"

#include "engine/assets/assets.h"
#include "engine/core/format.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "frame/popups/base_popup.h"
#include "frame/popups/pop_up_service_container.h"
#include "frame/util/string_xts.h"

namespace wenla {

void PopupService::Describe(TypeTable<PopupService>& type) {
    type.Inject(&PopupService::container_);
}

Ref<BasePopup> PopupService::Open(PopupId popupId, Callback<PopupCloseResult> closeCallback) {
    const Ref<BasePopup> source = Assets::Load<BasePopup>(Format("{}{}", POPUPS_RESOURCE_PATH, popupId));
    if (!source) {
        StringXts::LogEditor(Format("Achtung! Popup {0} not found. Abort...", popupId), Color::Rgb(0xFF0000));
        return {};
    }
    BasePopup& popup = World::Instantiate(*source, container_->PopupsSceneWp());
    popupsQueue_.emplace_back(popup);
    popup.Open({*this, [this, &popup, closeCallback](PopupCloseResult result) {
                    // Done before the opener hears of it, so a popup opened from that callback
                    // finds this one already out of the queue.
                    OnPopupClosed(popup);
                    closeCallback(result);
                    // After the opener, which may take up what the popup leaves behind.
                    Assets::Sweep();
                }});
    container_->Canvas().SetActive(true);
    onPopupOpened_.Raise(popupId);
    return popup;
}

// It need not be the newest: another may have opened while it was leaving.
void PopupService::OnPopupClosed(BasePopup& popup) {
    RemoveFirst(popupsQueue_, &popup);
    popup.Owner().Destroy();
    if (popupsQueue_.empty()) {
        container_->Canvas().SetActive(false);
    }
}

void PopupService::ClosePopups() {
    if (IsAnyPopupOpened()) {
        popupsQueue_.back()->Close(PopupCloseResult::Cancel);
    }
}

void PopupService::Tick() {
    if (!IsAnyPopupOpened()) {
        return;
    }
    const BasePopup& newest = *popupsQueue_.back();
    // The popup may be gone after this press, so it is not used again. Without an Escape button
    // the Return keys are still checked.
    if (Input::KeyPressed(Key::Escape) && newest.PressEscapeButton()) {
        return;
    }
    if (Input::KeyPressed(Key::Return) || Input::KeyPressed(Key::KeypadEnter)) {
        newest.PressReturnButton();
    }
}

} // namespace wenla
