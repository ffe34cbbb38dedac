/// Keeps the stack of open popups, and gives the Escape and Return keys to the newest.
#pragma once

#include "engine/scene/container.h"
#include "frame/popups/i_popup_service.h"

namespace wenla {

class IPopupServiceContainer;

class PopupService final : public Object, public IPopupService, public ITickHook {
public:
    static constexpr std::string_view POPUPS_RESOURCE_PATH = "Popups/";

    using IPopupService::Open;
    Ref<BasePopup> Open(PopupId popupId, Callback<PopupCloseResult> closeCallback = {}) override;
    void ClosePopups() override;
    bool IsAnyPopupOpened() const override { return !popupsQueue_.empty(); }
    Event<PopupId>& OnPopupOpened() override { return onPopupOpened_; }

    void Tick() override;

    static void Describe(TypeTable<PopupService>& type);

private:
    void OnPopupClosed(BasePopup& popup);

    Ref<IPopupServiceContainer> container_;
    /// The newest is the last.
    std::vector<Ref<BasePopup>> popupsQueue_;
    Event<PopupId> onPopupOpened_;
};

} // namespace wenla
