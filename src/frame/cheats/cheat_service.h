/// The hidden developer tool: a bar of buttons, each of which opens one panel.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class BaseCheatPanel;
class BtnCheatTool;

/// It is on in development builds. Elsewhere a gesture switches it, and only trusted devices remember that.
class CheatService final : public Component {
public:
    static constexpr std::string_view CHEAT_SERVICE_PREFS_KEY = "DeveloperToolIsOn";
    static constexpr std::string_view CHEAT_PANELS_DIR = "CheatPanels";

    Ref<SceneObject> toolBar;
    /// The whole overlay: active exactly while the tool is on.
    Ref<SceneObject> canvas;
    Ref<BtnCheatTool> btnCheatToolReference;
    Ref<SceneObject> cheatPanelsParent;
    /// Set in the tool's template; nothing reads it.
    bool logsDisabled = false;

    /// Whether the tool is on, not the component.
    bool IsEnabled() const { return canvas->IsActive(); }
    void Enable() { Switch(true); }
    void Disable() { Switch(false); }
    void Toggle() { Switch(!IsEnabled()); }

    void OpenToolBar() { toolBar->SetActive(true); }
    void CloseToolBar() { toolBar->SetActive(false); }
    /// The tool keeps no log of its own.
    void Log(std::string_view) {}
    /// Replaces the open panel with a fresh one of that id.
    void CheatToolClick(const std::string& cheatToolId);

    static std::string PanelAddress(std::string_view cheatToolId);
    static void Describe(TypeTable<CheatService>& type);

private:
    void OnWake() override;
    void Switch(bool on);
    void BuildToolBar();

    Ref<BaseCheatPanel> openedCheatPanel_;
};

} // namespace wenla
