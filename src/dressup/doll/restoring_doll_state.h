/// The older way of keeping worn items, as numbered lists in the stored settings. See `DollData`.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace wenla {

class EquippableItem;

class RestoringDollState {
public:
    struct Item {
        std::string groupName;
        std::string itemName;

        /// From "group/item". Throws for anything else.
        static Item FromText(std::string_view text);
        std::string ToText() const { return groupName + '/' + itemName; }
        bool operator==(const Item&) const = default;
    };

    std::vector<Item> tempSave;

    static RestoringDollState& Inst();

    /// Both go by the item's run-time id text, which nothing sets.
    void AddToSaved(const EquippableItem& item);
    void RemoveFromSaved(const EquippableItem& item);
    /// Stores `tempSave` and empties it.
    void SaveNow(int listNumber);
    void ClearTempSave() { tempSave.clear(); }

    static void SaveEquipped(int listNumber, const std::vector<Item>& items);
    static std::vector<Item> LoadEquipped(int listNumber);
    static void ClearSaved(int listNumber);
    static int GetSavedCount(int listNumber);

    /// A list keeps its count and each entry under keys made from its name. `saveFunc` stores the entry of
    /// an index under the key given; the keys of entries dropped since the last store are deleted.
    static void SaveList(std::string_view listName, int count,
                         const std::function<void(const std::string& key, int index)>& saveFunc);
    /// Gives `loadFunc` the key of each stored entry, in order.
    static void LoadList(std::string_view listName,
                         const std::function<void(const std::string& key)>& loadFunc);
    static void SaveStrList(std::string_view listName, const std::vector<std::string>& texts);
    static std::vector<std::string> LoadStrList(std::string_view listName);

    static void SaveItemForStar(int alreadyOpen, float progessOpen);
    static int LoadCountOpenItemsForStars();
    static float LoadProgressItemsForStars();
    static void SaveGiftRoomOpenItems(int count);
    static int LoadGiftRoomOpenItems();
    static void SaveEyesPuple(std::string_view name, int listNumber, int value);
    static int LoadEyeespuple(std::string_view name, int listNumber);
    static void SaveItemColorCount(std::string_view name, int listNumber, float value);
    static float GetItemColorCount(std::string_view name, int listNumber);

    /// 1 for a group such as "hair_boy_2", and 0 for a girl's or any other name.
    static int DollNumberByItemGroup(std::string_view group);
};

} // namespace wenla
