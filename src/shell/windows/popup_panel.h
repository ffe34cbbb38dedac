/// A question window with a text and a yes button.
#pragma once

#include "engine/core/event.h"
#include "shell/windows/windows_manager.h"

namespace wenla {

class UiText;

class PopupPanel : public WindowsManager {
public:
    Ref<UiText> TextBox;
    /// Raised just after the window has begun to close.
    Event<> onYesClick;

    void PressYesButton();
    /// Shown as it stands.
    void SetText(const std::string& text);
    /// Replaces the listeners added by code; those bound in content stay.
    void SetAction(Callback<> onYes);

    static void Describe(TypeTable<PopupPanel>& type);
};

} // namespace wenla
