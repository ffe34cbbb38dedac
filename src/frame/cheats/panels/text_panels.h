/// The developer panels that are mostly text.
#pragma once

#include "frame/cheats/base_cheat_panel.h"

namespace wenla {

class TextField;
class UiText;

/// Facts about the build, the device and the screen, in a field that lets them be marked and copied.
class GeneralCheatPanel final : public BaseCheatPanel {
public:
    Ref<TextField> appInfo;

    /// Deletes the whole save, at once and without asking.
    static void KillPrefs();
    static int GetSDKLevel();

    static void Describe(TypeTable<GeneralCheatPanel>& type);

private:
    void OnEnabled() override;
};

class LogCheatPanel final : public BaseCheatPanel {
public:
    Ref<TextField> ifLog;

    void Log(const std::string& s);
    void ClearLog();

    static void Describe(TypeTable<LogCheatPanel>& type);

private:
    std::string lines_;
};

/// Makes the windows' invisible blockers visible.
class WindowsManagerColorCheatPanel final : public BaseCheatPanel {
public:
    Ref<UiText> enabledText;

    void ToggleWidnowsManagerDebugColor() const;

    static void Describe(TypeTable<WindowsManagerColorCheatPanel>& type);

private:
    void OnStart() override { Refresh(); }
    void Refresh() const;
};

} // namespace wenla
