/*
 * Ties three boxes to stored switches and sums them up in a text. OnStart fills the boxes,
 * connects them and writes the text. After each change the flag is stored first, and then the
 * boxes and the text are read back from the store.
 */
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
    // Comes before the connections, so that filling the boxes cannot run this panel's own
    // handlers.
    ReadToggles();
    Connect(*storyDebug, DebugModules::DEBUG_STORY_PREFS);
    Connect(*x10SpeedToggle, DebugModules::DEBUG_X10SPEED_PREFS);
    // The salon switch is stored under the photo key, the same one that SaloonOnly reads.
    Connect(*salonTestToggle, DebugModules::DEBUG_PHOTOALBUM_PREFS);
    WriteText();
}

void DebugModulesCheatPanel::Connect(Toggle& toggle, std::string_view key) {
    // The handler keeps only a view of the key, so the key must outlive it, as the constants do.
    toggle.onChanged.Add(*this, [this, key](bool on) {
        WriteFlag(key, on);
        // What was stored is what the boxes show, even where the store kept another value.
        ReadToggles();
        WriteText();
    });
}

void DebugModulesCheatPanel::ReadToggles() const {
    x10SpeedToggle->SetOn(DebugModules::X10SpeedDebug());
    storyDebug->SetOn(DebugModules::StoryModDebug());
    salonTestToggle->SetOn(DebugModules::SaloonOnly());
}

void DebugModulesCheatPanel::WriteText() const {
    debugModules->SetText(Format("Modules:\nStoryModDebug: {}\nSaloonDebug: {}\nX10SPEED: {}\n",
                                 DebugModules::StoryModDebug(), DebugModules::SaloonOnly(),
                                 DebugModules::X10SpeedDebug()));
}

} // namespace wenla
