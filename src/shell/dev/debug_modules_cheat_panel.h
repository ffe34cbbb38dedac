/// The developer tool's panel for the story, salon and speed switches.
#pragma once

#include "frame/cheats/base_cheat_panel.h"

namespace wenla {

class Toggle;
class UiText;

class DebugModulesCheatPanel final : public BaseCheatPanel {
public:
    Ref<UiText> debugModules;
    Ref<Toggle> storyDebug;
    Ref<Toggle> x10SpeedToggle;
    Ref<Toggle> salonTestToggle;

    static void Describe(TypeTable<DebugModulesCheatPanel>& type);

private:
    void OnStart() override;
    void Connect(Toggle& toggle, std::string_view key);
    void ReadToggles() const;
    void WriteText() const;
};

} // namespace wenla
