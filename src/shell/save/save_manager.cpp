/*
 * Keeps saves, cards, backgrounds, achievements and texts as separate numbers and strings in the
 * device settings. A list of numbers takes one key for each element and one for its length, and
 * both the save ids and the new achievements are such lists. A save is an id in the list plus one
 * key for each of its fields, so adding or deleting one has to change both places. Yes-or-no facts
 * go through `ReadFlag` and `WriteFlag`.
 */
#include "shell/save/save_manager.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text_tools.h"
#include "engine/device/device.h"
#include "shell/save/stored_flag.h"

namespace wenla {

namespace {

constexpr std::string_view kUndoRedoKey = "UndoRedo_IsEnabled";
constexpr std::string_view kLastSaveKey = "LastSaveIndex";
constexpr std::string_view kLastTextKey = "LastCreatedCompText";
// The list names are plain C strings because the list functions take `const std::string&`, to
// which a `string_view` does not convert implicitly.
constexpr const char* kSavesList = "PexiIds";
constexpr const char* kNewAchievementsList = "New_achives";

// Patterns.
constexpr std::string_view kListLengthKey = "{}LenIntList";
constexpr std::string_view kSaveKey = "pexi{}{}";
constexpr std::string_view kBackgroundKey = "Backg{}";
constexpr std::string_view kBackgroundProgressKey = "Backg_pogres{}";
constexpr std::string_view kIntroKey = "Backg_Intro{}";
constexpr std::string_view kDollKey = "DollBody{}";
constexpr std::string_view kTextKey = "CompText_{}";

// Writing, reading and deleting a save all walk this table, so a new field of `Save` needs a row
// here to be stored. With these endings, the `pic` of save 3 is kept under "pexi3_pic".
constexpr std::pair<std::string_view, int SaveManager::Save::*> kSaveFields[] = {
    {"_boy", &SaveManager::Save::boy_num},
    {"_girl", &SaveManager::Save::girl_num},
    {"_pic", &SaveManager::Save::pic}};

// Refuses an id that is empty or only blanks. Trimming serves the test alone: the callers build
// the key from the id as given, so " a" and "a" are two different texts.
bool CheckTextId(std::string_view textId) {
    const bool legal = !Trim(textId).empty();
    if (!legal) {
        Log::Warning("Illegal textId");
    }
    return legal;
}

// Takes out one occurrence and writes the list back only if something was removed. Removing 7 from
// 4, 7, 9 rewrites elements 0 and 1 as 4 and 9 and the length as 2; element 2 still holds 9 but is
// no longer read.
void RemoveFromList(const std::string& prefix, int value) {
    std::vector<int> values = SaveManager::LoadIntList(prefix);
    if (RemoveFirst(values, value)) {
        SaveManager::SaveIntList(prefix, values);
    }
}

} // namespace

bool SaveManager::UndoRedo_IsEnabled() {
    return ReadFlag(kUndoRedoKey, true);
}

void SaveManager::SetUndoRedo_IsEnabled(bool enabled) {
    WriteFlag(kUndoRedoKey, enabled);
}

std::vector<int> SaveManager::LoadIntList(const std::string& prefix) {
    std::vector<int> values;
    // The stored length alone decides how many elements are read; a length of 0 gives an empty
    // list.
    for (int index = 0, count = GetListCount(prefix); index < count; ++index) {
        values.push_back(Device::Settings().GetInt(prefix + std::to_string(index)));
    }
    return values;
}

void SaveManager::SaveIntList(const std::string& prefix, const std::vector<int>& values) {
    for (int index = 0; index < Count(values); ++index) {
        Device::Settings().SetInt(prefix + std::to_string(index), values[index]);
    }
    // For the list "PexiIds" holding 4 and 7, the keys are PexiIds0 = 4, PexiIds1 = 7 and
    // PexiIdsLenIntList = 2.
    Device::Settings().SetInt(Format(kListLengthKey, prefix), Count(values));
}

int SaveManager::GetListCount(const std::string& prefix) {
    return Device::Settings().GetInt(Format(kListLengthKey, prefix));
}

std::vector<int> SaveManager::GetSavesIndexes() {
    return LoadIntList(kSavesList);
}

void SaveManager::SetSavesIndexes(const std::vector<int>& indexes) {
    SaveIntList(kSavesList, indexes);
}

int SaveManager::GetSavesCount() {
    return GetListCount(kSavesList);
}

int SaveManager::lastCreatedSaveIndex() {
    return Device::Settings().GetInt(kLastSaveKey);
}

void SaveManager::SetLastCreatedSaveIndex(int index) {
    Device::Settings().SetInt(kLastSaveKey, index);
}

// Ids come from a counter that `DeleteSave` does not lower, so an id is not handed out again after
// its save is deleted. With the counter at 5 and saves 2 and 5 listed, the new save gets 6 and the
// list becomes 2, 5, 6.
int SaveManager::AddSave(const Save& save) {
    const int id = lastCreatedSaveIndex() + 1;
    SetLastCreatedSaveIndex(id);
    std::vector<int> ids = GetSavesIndexes();
    ids.push_back(id);
    SetSavesIndexes(ids);
    WriteSave(id, save);
    return id;
}

// Stores the fields only. The id does not enter the list of saves here; `AddSave` does that.
void SaveManager::WriteSave(int pexi_id, const Save& save) {
    for (const auto& [suffix, field] : kSaveFields) {
        Device::Settings().SetInt(Format(kSaveKey, pexi_id, suffix), save.*field);
    }
}

SaveManager::Save SaveManager::ReadSave(int pexi_id) {
    Save save;
    for (const auto& [suffix, field] : kSaveFields) {
        save.*field = Device::Settings().GetInt(Format(kSaveKey, pexi_id, suffix));
    }
    return save;
}

void SaveManager::DeleteSave(int pexi_id) {
    RemoveFromList(kSavesList, pexi_id);
    for (const auto& [suffix, field] : kSaveFields) {
        Device::Settings().Delete(Format(kSaveKey, pexi_id, suffix));
    }
}

// The card's name is the whole key, without a prefix, so it must differ from every other key in
// the settings.
void SaveManager::SaveOpenCard(std::string_view cardName) {
    WriteFlag(cardName, true);
}

bool SaveManager::GetOpenCard(std::string_view cardName) {
    return ReadFlag(cardName);
}

void SaveManager::SaveIndexBg(int index) {
    WriteFlag(Format(kBackgroundKey, index), true);
}

bool SaveManager::GetBgSave(int index) {
    return ReadFlag(Format(kBackgroundKey, index));
}

// Adds to the stored progress: 3 with a `count` of 2 becomes 5. Reaching some amount opens nothing
// here; the background counts as open once `SaveIndexBg` is called.
void SaveManager::addBgOpenProgress(int index, int count) {
    if (!GetBgSave(index)) {
        Device::Settings().SetInt(Format(kBackgroundProgressKey, index), GetBgOpenProgress(index) + count);
    }
}

int SaveManager::GetBgOpenProgress(int index) {
    return Device::Settings().GetInt(Format(kBackgroundProgressKey, index));
}

// The flag has to be read before it is written, or even the first call would answer true.
bool SaveManager::IntroAlreadyShowed(int index) {
    const std::string key = Format(kIntroKey, index);
    const bool shown = ReadFlag(key);
    WriteFlag(key, true);
    return shown;
}

void SaveManager::SaveIndexDoll(int index) {
    WriteFlag(Format(kDollKey, index), true);
}

bool SaveManager::GetIndexDollSave(int index) {
    return ReadFlag(Format(kDollKey, index));
}

bool SaveManager::GetNewAchiveExist(int index) {
    const std::vector<int> achievements = LoadIntList(kNewAchievementsList);
    // Asking about any achievement also brings the shared count up to date with the stored list.
    countAchiveExist = Count(achievements);
    return Contains(achievements, index);
}

void SaveManager::SetNewAchiveExist(int index) {
    std::vector<int> achievements = LoadIntList(kNewAchievementsList);
    // An achievement already listed is not added twice, so the single removal in
    // `RemoveAchiveExist` is enough to clear it.
    if (Contains(achievements, index)) {
        return;
    }
    achievements.push_back(index);
    SaveIntList(kNewAchievementsList, achievements);
    countAchiveExist = Count(achievements);
}

void SaveManager::RemoveAchiveExist(int index) {
    RemoveFromList(kNewAchievementsList, index);
}

int SaveManager::LastCreatedCompTextId() {
    return Device::Settings().GetInt(kLastTextKey);
}

// Storing a text does not move this id; the caller has to set it.
void SaveManager::SetLastCreatedCompTextId(int id) {
    Device::Settings().SetInt(kLastTextKey, id);
}

std::string SaveManager::GetCompTextById(std::string_view textId) {
    return CheckTextId(textId) ? Device::Settings().GetText(Format(kTextKey, textId)) : std::string();
}

void SaveManager::SetCompTextById(std::string_view textId, std::string_view text) {
    if (CheckTextId(textId)) {
        Device::Settings().SetText(Format(kTextKey, textId), text);
    }
}

void SaveManager::DeleteCompTextById(std::string_view textId) {
    Device::Settings().Delete(Format(kTextKey, textId));
}

} // namespace wenla
