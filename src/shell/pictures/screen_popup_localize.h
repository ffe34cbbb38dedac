/// Tells the player whether her picture reached the gallery.
#pragma once

#include "engine/localization/term.h"
#include "shell/windows/windows_manager.h"

namespace wenla {

class PopupPanel;

class ScreenPopupLocalize final : public WindowsManager {
public:
    static inline Ref<ScreenPopupLocalize> instance;

    Ref<PopupPanel> popupScreenshot;
    /// Nothing reads it: the messages are terms of their own.
    Term msgLoc;

    void ExportSuccessCallback() const;
    void ExportFailureCallback() const;
    /// The gallery refused: told as any failure.
    void ExportFailurePermissionCallback() const { ExportFailureCallback(); }
    void ShowScreenshotStatusPopup(const std::string& msg) const;
    void CloseScreenshotStatusPopup() const;
    /// Stops its routines.
    void Clear() { StopRoutines(); }

    static void Describe(TypeTable<ScreenPopupLocalize>& type);

private:
    void OnStart() override { instance = this; }
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace wenla
