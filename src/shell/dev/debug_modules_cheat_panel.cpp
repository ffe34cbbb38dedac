#include "shell/dev/debug_modules_cheat_panel.h"

#include "engine/core/format.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_text.h"
#include "shell/dev/debug_modules.h"

namespace wenla {

void DebugModulesCheatPanel::Describe(TypeTable<DebugModulesCheatPanel>& type) {
    type.Base<BaseCheatPanel>()
        .Required("debugModules", &DebugModulesCheatPanel::debugModules)
        .Required("storyDebug", &DebugModulesCheatPanel::storyDebug)
        .Required("x10SpeedToggle", &DebugModulesCheatPanel::x10SpeedToggle)
        .Required("salonTestToggle", &DebugModulesCheatPanel::salonTestToggle);
}

void DebugModulesCheatPanel::OnStart() {
    Connect(*storyDebug, DebugModules::DEBUG_STORY_PREFS);
    Connect(*x10SpeedToggle, DebugModules::DEBUG_X10SPEED_PREFS);
    Connect(*salonTestToggle, DebugModules::DEBUG_PHOTOALBUM_PREFS);
    WriteText();
}

void DebugModulesCheatPanel::Connect(Toggle& toggle, std::string_view key) {
    toggle.SetOn(ReadFlag(key));
    toggle.onChanged.Add(*this, [this, key](bool on) {
        WriteFlag(key, on);
        WriteText();
    });
}

void DebugModulesCheatPanel::WriteText() const {
    debugModules->SetText(Format("Modules:\nStoryModDebug: {}\nSaloonDebug: {}\nX10SPEED: {}\n",
                                 DebugModules::StoryModDebug(), DebugModules::SaloonOnly(),
                                 DebugModules::X10SpeedDebug()));
}

} // namespace wenla
