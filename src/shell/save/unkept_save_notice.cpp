#include "shell/save/unkept_save_notice.h"

#include "engine/core/text_tools.h"
#include "engine/device/device.h"
#include "engine/types/type_table.h"
#include "shell/windows/popup_panel.h"

namespace wenla {

void UnkeptSaveNotice::Describe(TypeTable<UnkeptSaveNotice>& type) {
    type.Required("window", &UnkeptSaveNotice::window).Required("message", &UnkeptSaveNotice::message);
}

void UnkeptSaveNotice::OnStart() {
    const std::string& folder = Device::Settings().UnusableFolder();
    if (folder.empty() || std::exchange(*told_, true)) {
        return;
    }
    window->SetText(ReplaceAll(message.Text(), "%folder", folder));
    window->ShowWindow(true);
}

} // namespace wenla
