/*
 * Picks the look of the menu's character from the saved story and applies it. On start the
 * character is loaded first, and then the entry matching the saved stage gives its clothes and
 * emotion. The developer operation skips the lookup and shows an entry by its index.
 */
#include "shell/boot/menu_doll.h"

#include "engine/types/type_table.h"
#include "shell/save/prefs.h"
#include "story/cutscenes/character.h"
#include "story/engine/progress_data.h"

namespace wenla {

void MenuDoll::DollStage::Describe(TypeTable<DollStage>& type) {
    type.Required("stage", &DollStage::stage)
        .Required("emotion", &DollStage::emotion)
        .Field("storyStage", &DollStage::storyStage);
}

void MenuDoll::Describe(TypeTable<MenuDoll>& type) {
    type.Required("menuCharacter", &MenuDoll::menuCharacter)
        .Required("stages", &MenuDoll::stages)
        .Field("DebugStage", &MenuDoll::DebugStage)
        .Operation("UpdateDollStage", &MenuDoll::UpdateDollStage);
}

void MenuDoll::OnStart() {
    menuCharacter->LoadCharacter();
    Show(SavedStage());
}

void MenuDoll::UpdateDollStage() {
    // An index outside the list throws: with three entries, 0 to 2 are valid.
    Show(stages.at(DebugStage));
}

// Returns a reference into the list, so it holds only while the list is unchanged. If two entries
// name the same stage, the earlier one wins. An empty list throws at the fallback.
const MenuDoll::DollStage& MenuDoll::SavedStage() const {
    const std::optional<ProgressData> progress = Prefs::CurrentStoryProgress();
    for (const DollStage& entry : stages) {
        if (progress && entry.storyStage == progress->currentStoryDollProgress) {
            return entry;
        }
    }
    return stages.at(0);
}

void MenuDoll::Show(const DollStage& entry) const {
    menuCharacter->LoadStage(entry.stage, "");
    menuCharacter->SetEmotion(entry.emotion);
}

} // namespace wenla
