/*
 * Builds the settings keys for story progress, locations, quest numbers and outfits, and moves the
 * values through `Device::Settings()`. Quest numbers, outfits, backups and show outfits go through
 * `Key`, which puts the current game type into the key, so the same call reaches different data in
 * the story and in free play. The keys for story progress and locations leave the game type out.
 * Records are stored as text that the record types write and parse themselves.
 */
#include "dressup/doll/doll.h"
#include "dressup/doll/doll_data.h"
#include "engine/core/format.h"
#include "engine/device/device.h"
#include "shell/save/prefs.h"
#include "shell/save/stored_flag.h"
#include "story/engine/location.h"
#include "story/engine/progress_data.h"
#include "story/engine/story_mod_controller.h"

namespace wenla {

// The story's progress, and all that is saved apart for the story and for free play.

namespace {

constexpr std::string_view kStoryProgressKey = "StoryProgress";

// Patterns, for the game type and a doll's id.
constexpr std::string_view kQuestKey = "QuestNumber_{0}";
constexpr std::string_view kDopQuestKey = "DopQuestNumber_{0}";
constexpr std::string_view kOutfitKey = "Doll_{0}_{1}";
constexpr std::string_view kBackupKey = "DollBackup_{0}_{1}";
constexpr std::string_view kShowOutfitKey = "ModelShowOldSet_{0}_{1}";

// The mode is asked for on each call, so a load and its matching save must run in the same mode or
// they use two different keys. Quest patterns have no {1}, so they can leave out the id.
std::string Key(std::string_view pattern, std::string_view dollID = {}) {
    return Format(pattern, Prefs::CurrentGameType(), dollID);
}

} // namespace

GameType Prefs::CurrentGameType() {
    return StoryModController::InStoryMod() ? GameType::Story : GameType::FreeDressUp;
}

std::optional<ProgressData> Prefs::CurrentStoryProgress() {
    return ProgressData::Deserialize(Device::Settings().GetText(kStoryProgressKey));
}

void Prefs::SetCurrentStoryProgress(const ProgressData& progress) {
    Device::Settings().SetText(kStoryProgressKey, ProgressData::Serialize(progress));
}

// The flag falls back to false, so a location that was never recorded counts as closed.
bool Prefs::CheckLocationOpen(const Location& location) {
    return ReadFlag("Location" + location.Name());
}

void Prefs::SetLocationStatus(const Location& location, bool isOpen) {
    WriteFlag("Location" + location.Name(), isOpen);
}

int Prefs::QuestNumber() {
    return Device::Settings().GetInt(Key(kQuestKey));
}

void Prefs::SetQuestNumber(int number) {
    Device::Settings().SetInt(Key(kQuestKey), number);
}

int Prefs::DopQuestNumber() {
    return Device::Settings().GetInt(Key(kDopQuestKey));
}

void Prefs::SetDopQuestNumber(int number) {
    Device::Settings().SetInt(Key(kDopQuestKey), number);
}

std::optional<DollData> Prefs::GetDollSavedData(const Doll& doll) {
    return GetDollSavedData(doll.id);
}

std::optional<DollData> Prefs::GetDollSavedData(std::string_view dollID) {
    return DollData::GetData(Device::Settings().GetText(Key(kOutfitKey, dollID)));
}

// The key comes from the record itself, so its `dollID` must equal the id later passed to
// `GetDollSavedData`.
void Prefs::SaveDollData(const DollData& data) {
    Device::Settings().SetText(Key(kOutfitKey, data.dollID), DollData::Serialize(data));
}

std::optional<DollData> Prefs::GetDollBackUp(std::string_view dollID) {
    return DollData::GetData(Device::Settings().GetText(Key(kBackupKey, dollID)));
}

void Prefs::SaveDollBackUp(const DollData& data) {
    Device::Settings().SetText(Key(kBackupKey, data.dollID), DollData::Serialize(data));
}

// The text is emptied and the key stays, for the current mode's backup only.
void Prefs::ResetBackUp(std::string_view dollID) {
    Device::Settings().SetText(Key(kBackupKey, dollID), "");
}

LastModelShowItems Prefs::GetLastModelShowItems(std::string_view dollID) {
    return LastModelShowItems::GetData(Device::Settings().GetText(Key(kShowOutfitKey, dollID)));
}

void Prefs::SaveModelShowItems(const LastModelShowItems& data, std::string_view dollID) {
    Device::Settings().SetText(Key(kShowOutfitKey, dollID), LastModelShowItems::Serialize(data));
}

} // namespace wenla
