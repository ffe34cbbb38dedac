/*
 * Watches the settings store on each update and opens a popup once when it reports that the save
 * is unkept. `told_` holds the notice back until the store has recovered.
 */
#include "shell/save/unkept_save_notice.h"

#include "engine/core/text_tools.h"
#include "engine/device/device.h"
#include "engine/types/type_table.h"
#include "shell/util/singleton.h"
#include "shell/windows/popup_panel.h"

namespace wenla {

void UnkeptSaveNotice::Describe(TypeTable<UnkeptSaveNotice>& type) {
    type.Required("window", &UnkeptSaveNotice::window)
        .Required("message", &UnkeptSaveNotice::message)
        .Field("messageWithoutFolder", &UnkeptSaveNotice::messageWithoutFolder);
}

void UnkeptSaveNotice::OnWake() {
    ClaimPersistentSingleton(Instance, *this);
}

void UnkeptSaveNotice::OnUpdate() {
    // Only the instance that holds the singleton speaks, so a second copy cannot open the window
    // again.
    if (Instance != this) {
        return;
    }
    const SettingsStore& settings = Device::Settings();
    if (!settings.IsUnkept()) {
        told_ = false;
        return;
    }
    if (std::exchange(told_, true)) {
        return;
    }
    const std::string folder = settings.Folder();
    // Without a `messageWithoutFolder`, the ordinary message is shown with "%folder" replaced by
    // nothing.
    if (folder.empty() && messageWithoutFolder) {
        window->SetText(messageWithoutFolder.Text());
    } else {
        window->SetText(ReplaceAll(message.Text(), "%folder", folder));
    }
    window->ShowWindow(true);
}

} // namespace wenla
