/*
 * Keeps lists of worn items and a few single numbers under separate keys in the device's settings.
 * Items gather in `tempSave` until SaveNow writes them out as one numbered list, while the static
 * methods work on the settings directly and never touch `tempSave`. Lists are all stored through
 * SaveList and read through LoadList, which agree on one key for the count and one for each entry.
 * List 2 has its count under "alst_EquippedItemsList_pexi2_cnt" and its first entry under
 * "alst_EquippedItemsList_pexi2_0".
 */
#include "dressup/doll/restoring_doll_state.h"

#include "dressup/wardrobe/equippable_item.h"
#include "engine/core/format.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/text_tools.h"
#include "engine/device/device.h"

#include <algorithm>
#include <stdexcept>

namespace wenla {

namespace {

// These spellings are the stored names, so a letter changed here makes a key that earlier saves do
// not hold.
constexpr std::string_view kOpenItemsKey = "alreadyOpen";
constexpr std::string_view kOpenProgressKey = "progessOpen";
constexpr std::string_view kGiftRoomKey = "GiftRoomOpenItems";

std::string EquippedListName(int listNumber) {
    return Format("EquippedItemsList_pexi{0}", listNumber);
}

std::string CountKey(std::string_view listName) {
    return Format("alst_{}_cnt", listName);
}

std::string EntryKey(std::string_view listName, int index) {
    return Format("alst_{}_{}", listName, index);
}

// The eye and colour values below both get their keys here: the name "a" with number 1 gives "a_1"
// for either, so the two need different names.
std::string NumberedKey(std::string_view name, int listNumber) {
    return Format("{}_{}", name, listNumber);
}

} // namespace

RestoringDollState::Item RestoringDollState::Item::FromText(std::string_view text) {
    const std::vector<std::string> parts = Split(text, '/');
    // "hair/bob" gives the group "hair" and the item "bob". Neither name may hold a slash of its
    // own, or the text that ToText makes could not be read back.
    if (parts.size() != 2) {
        throw std::invalid_argument("Splitting error");
    }
    return {parts[0], parts[1]};
}

RestoringDollState& RestoringDollState::Inst() {
    return PerRun<RestoringDollState>();
}

void RestoringDollState::AddToSaved(const EquippableItem& item) {
    // Compared as whole texts, so a second add of the same id changes nothing. An id that FromText
    // refuses throws before the push, and the list stays as it was.
    if (std::any_of(tempSave.begin(), tempSave.end(),
                    [&](const Item& saved) { return saved.ToText() == item.id; })) {
        Log::Error("Alredy added!");
        return;
    }
    tempSave.push_back(Item::FromText(item.id));
}

void RestoringDollState::RemoveFromSaved(const EquippableItem& item) {
    std::erase_if(tempSave, [&](const Item& saved) { return saved.ToText() == item.id; });
}

void RestoringDollState::SaveNow(int listNumber) {
    SaveEquipped(listNumber, tempSave);
    // Emptied only after the write, because SaveEquipped reads `tempSave` itself through a
    // reference.
    ClearTempSave();
}

void RestoringDollState::SaveEquipped(int listNumber, const std::vector<Item>& items) {
    Log::Info("Save with name {}", EquippedListName(listNumber));
    std::vector<std::string> texts;
    for (const Item& item : items) {
        texts.push_back(item.ToText());
    }
    SaveStrList(EquippedListName(listNumber), texts);
}

std::vector<RestoringDollState::Item> RestoringDollState::LoadEquipped(int listNumber) {
    std::vector<Item> items;
    for (const std::string& text : LoadStrList(EquippedListName(listNumber))) {
        // One entry that is not "group/item" throws out of the whole load, and no partial list is
        // returned.
        items.push_back(Item::FromText(text));
    }
    return items;
}

void RestoringDollState::ClearSaved(int listNumber) {
    Log::Info("clear saved {}", listNumber);
    // Storing an empty list sets the count to 0 and deletes the key of each entry counted before.
    SaveStrList(EquippedListName(listNumber), {});
}

int RestoringDollState::GetSavedCount(int listNumber) {
    return Device::Settings().GetInt(CountKey(EquippedListName(listNumber)));
}

void RestoringDollState::SaveList(std::string_view listName, int count,
                                  const std::function<void(const std::string& key, int index)>& saveFunc) {
    // Checked before the first write, so a refused call leaves the stored list untouched.
    if (!saveFunc) {
        throw std::invalid_argument("saveFunc can't be empty");
    }
    SettingsStore& settings = Device::Settings();
    for (int index = 0; index < count; ++index) {
        saveFunc(EntryKey(listName, index), index);
    }
    // The stored count is still the old one here. Going from 5 entries to 3 deletes the keys of 3
    // and 4; going from 3 to 5 deletes none.
    for (int index = count; index < settings.GetInt(CountKey(listName)); ++index) {
        settings.Delete(EntryKey(listName, index));
    }
    // Written last, since the loop above needs the old count to find the dropped entries.
    settings.SetInt(CountKey(listName), count);
}

void RestoringDollState::LoadList(std::string_view listName,
                                  const std::function<void(const std::string& key)>& loadFunc) {
    if (!loadFunc) {
        throw std::invalid_argument("loadFunc can't be empty");
    }
    const int count = Device::Settings().GetInt(CountKey(listName));
    for (int index = 0; index < count; ++index) {
        // The callback gets the key and not the value, so it decides which type to read, as
        // LoadStrList does with GetText.
        loadFunc(EntryKey(listName, index));
    }
}

void RestoringDollState::SaveStrList(std::string_view listName, const std::vector<std::string>& texts) {
    SaveList(listName, Count(texts),
             [&](const std::string& key, int index) { Device::Settings().SetText(key, texts[index]); });
}

std::vector<std::string> RestoringDollState::LoadStrList(std::string_view listName) {
    std::vector<std::string> texts;
    LoadList(listName, [&](const std::string& key) { texts.push_back(Device::Settings().GetText(key)); });
    return texts;
}

void RestoringDollState::SaveItemForStar(int alreadyOpen, float progessOpen) {
    Device::Settings().SetInt(kOpenItemsKey, alreadyOpen);
    Device::Settings().SetFloat(kOpenProgressKey, progessOpen);
}

int RestoringDollState::LoadCountOpenItemsForStars() {
    return Device::Settings().GetInt(kOpenItemsKey);
}

float RestoringDollState::LoadProgressItemsForStars() {
    return Device::Settings().GetFloat(kOpenProgressKey);
}

void RestoringDollState::SaveGiftRoomOpenItems(int count) {
    Device::Settings().SetInt(kGiftRoomKey, count);
}

int RestoringDollState::LoadGiftRoomOpenItems() {
    return Device::Settings().GetInt(kGiftRoomKey);
}

void RestoringDollState::SaveEyesPuple(std::string_view name, int listNumber, int value) {
    Device::Settings().SetInt(NumberedKey(name, listNumber), value);
}

int RestoringDollState::LoadEyeespuple(std::string_view name, int listNumber) {
    return Device::Settings().GetInt(NumberedKey(name, listNumber));
}

void RestoringDollState::SaveItemColorCount(std::string_view name, int listNumber, float value) {
    Device::Settings().SetFloat(NumberedKey(name, listNumber), value);
}

float RestoringDollState::GetItemColorCount(std::string_view name, int listNumber) {
    return Device::Settings().GetFloat(NumberedKey(name, listNumber));
}

int RestoringDollState::DollNumberByItemGroup(std::string_view group) {
    const std::vector<std::string> parts = Split(group, '_');
    // Needs exactly three parts with a middle one other than "girl": "hair_boy_2" gives 1,
    // "hair_girl_2" gives 0, and "hair_boy" gives 0 because it has two parts.
    return parts.size() == 3 && parts[1] != "girl" ? 1 : 0;
}

} // namespace wenla
