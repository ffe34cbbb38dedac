/// Opens the frame's modal popups by id. The scenes' own windows are `WindowsManager`s instead.
#pragma once

#include "engine/core/event.h"
#include "frame/popups/popup_id.h"

namespace wenla {

class BasePopup;

class IPopupService {
public:
    virtual ~IPopupService() = default;

    /// None, and no callback ever, when the id has no template.
    virtual Ref<BasePopup> Open(PopupId popupId, Callback<PopupCloseResult> closeCallback = {}) = 0;
    template <class T>
    Ref<T> Open(PopupId popupId, Callback<PopupCloseResult> closeCallback = {}) {
        return Open(popupId, std::move(closeCallback)).template As<T>();
    }
    /// Asks the newest one alone to close, with `Cancel`.
    virtual void ClosePopups() = 0;
    virtual bool IsAnyPopupOpened() const = 0;
    virtual Event<PopupId>& OnPopupOpened() = 0;
};

} // namespace wenla
