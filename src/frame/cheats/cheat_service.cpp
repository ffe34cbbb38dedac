/*
 * Switches the developer tool, fills its bar and opens the chosen panel. On waking it first
 * decides whether the overlay shows, then makes one button for each id in the sorted lists. A tap
 * brings the id back to `CheatToolClick`, which swaps the open panel and closes the bar.
 */
#include "frame/cheats/cheat_service.h"

#include "engine/assets/assets.h"
#include "engine/core/format.h"
#include "engine/device/device.h"
#include "engine/device/device_facts.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "frame/cheats/base_cheat_panel.h"
#include "frame/cheats/cheat_buttons.h"
#include "frame/cheats/cheat_tool_list.h"
#include "frame/cheats/trusted_devices_data.h"
#include "shell/save/stored_flag.h"

#include <algorithm>

namespace wenla {

void CheatService::Describe(TypeTable<CheatService>& type) {
    type.Required("toolBar", &CheatService::toolBar)
        .Required("canvas", &CheatService::canvas)
        .Required("btnCheatToolReference", &CheatService::btnCheatToolReference)
        .Required("cheatPanelsParent", &CheatService::cheatPanelsParent)
        .Field("logsDisabled", &CheatService::logsDisabled)
        .Operation("Enable", &CheatService::Enable)
        .Operation("Disable", &CheatService::Disable)
        .Operation("Toggle", &CheatService::Toggle)
        .Operation("OpenToolBar", &CheatService::OpenToolBar)
        .Operation("CloseToolBar", &CheatService::CloseToolBar);
}

// The id "DailyEvents" gives "CheatPanels/DailyEvents". `CheatToolList::Validate` uses this too,
// so the check and the loading agree on the address.
std::string CheatService::PanelAddress(std::string_view cheatToolId) {
    return Format("{}/{}", CHEAT_PANELS_DIR, cheatToolId);
}

void CheatService::OnWake() {
    // The stored flag counts only on a trusted device; elsewhere it is not even read.
    const bool remembered = TrustedDevicesData::HasThisDevice() && ReadFlag(CHEAT_SERVICE_PREFS_KEY);
    Switch(Device::Facts().development || remembered);
    BuildToolBar();
}

// The canvas is the state that `IsEnabled` and so `Toggle` read, and the flag is what the next
// start may read, so both change together. Waking passes through here too and rewrites the flag.
void CheatService::Switch(bool on) {
    canvas->SetActive(on);
    WriteFlag(CHEAT_SERVICE_PREFS_KEY, on);
}

void CheatService::BuildToolBar() {
    std::vector<Ref<CheatToolList>> lists = Assets::LoadAll<CheatToolList>(CHEAT_PANELS_DIR);
    // A stable sort keeps lists of equal order in the sequence in which they were loaded.
    std::stable_sort(lists.begin(), lists.end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
    for (const Ref<CheatToolList>& list : lists) {
        for (const std::string& id : list->GetIds()) {
            BtnCheatTool& button = CopyBeside(*btnCheatToolReference);
            button.Owner().SetName(id);
            button.Init(id, {*this, &CheatService::CheatToolClick});
        }
    }
    // The reference is only a pattern. Its copies stay visible, since `Init` activates each of
    // them.
    btnCheatToolReference->Owner().SetActive(false);
    CloseToolBar();
}

void CheatService::CheatToolClick(const std::string& cheatToolId) {
    // Closing a panel only deactivates it, so the last one, open or closed, lives until the next
    // choice destroys it here.
    if (openedCheatPanel_) {
        openedCheatPanel_->Owner().Destroy();
    }
    // If nothing loads for the id, no new panel opens, but the bar still closes.
    if (const Ref<BaseCheatPanel> panel = Assets::Load<BaseCheatPanel>(PanelAddress(cheatToolId))) {
        openedCheatPanel_ = World::Instantiate(*panel, cheatPanelsParent);
        openedCheatPanel_->Open();
    }
    CloseToolBar();
}

} // namespace wenla
