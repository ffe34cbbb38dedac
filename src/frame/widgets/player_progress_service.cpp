/*
 * Tells a first launch from a later one by whether the record's key is already stored, even if the
 * record cannot be read. The constructor writes a missing record with its mark still set.
 */
#include "frame/widgets/player_progress_service.h"

#include "shell/save/stored_record.h"

namespace wenla {

void PlayerProgress::Describe(TypeTable<PlayerProgress>& type) {
    type.Field("IsFirstLaunch", &PlayerProgress::IsFirstLaunch);
}

PlayerProgressService::PlayerProgressService() {
    if (Device::Settings().Has(PLAYER_PROGRESS_PREFS_KEY)) {
        progress = ReadRecord<PlayerProgress>(PLAYER_PROGRESS_PREFS_KEY).value_or(PlayerProgress());
        // Cleared in memory only; the stored mark changes at the next Save.
        progress.IsFirstLaunch = false;
    } else {
        Save();
    }
    progress.Init({*this, &PlayerProgressService::Save});
}

void PlayerProgressService::Save() const {
    WriteRecord(PLAYER_PROGRESS_PREFS_KEY, progress);
    OnPlayerProgressUpdated.Raise();
}

} // namespace wenla
