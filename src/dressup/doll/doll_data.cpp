/*
 * Turns saved outfits into JSON text and back. Each Describe ties the names in the text to the
 * members they fill, and GetData and Serialize are the two directions for a record.
 */
#include "dressup/doll/doll_data.h"

#include "engine/types/json_record.h"
#include "engine/types/type_table.h"

namespace wenla {

void EquippableItemData::Describe(TypeTable<EquippableItemData>& type) {
    type.Field("group", &EquippableItemData::group)
        .Field("itemName", &EquippableItemData::itemName)
        .Field("itemColor", &EquippableItemData::itemColor);
}

void DollData::Describe(TypeTable<DollData>& type) {
    // A name changed here would no longer match the texts that are already saved.
    type.Field("dollID", &DollData::dollID)
        .Field("equippedItems", &DollData::equippedItems)
        .Field("itemsToRemove", &DollData::itemsToRemove)
        .Field("itemsToEquip", &DollData::itemsToEquip)
        .Field("ModificationsToPerformOnLoad", &DollData::ModificationsToPerformOnLoad);
}

std::optional<DollData> DollData::GetData(std::string_view text) {
    return FromJson<DollData>(text);
}

std::string DollData::Serialize(const DollData& record) {
    return ToJson(record);
}

void DollData::UpdateData(std::vector<EquippableItemData> items) {
    // The new list is the whole outfit, so pending item changes go: with "a" worn and "b" in
    // `itemsToEquip`, an update to "c" leaves only "c". `dollID` and
    // `ModificationsToPerformOnLoad` stay as they were.
    itemsToRemove.clear();
    itemsToEquip.clear();
    equippedItems = std::move(items);
}

void LastModelShowItems::Describe(TypeTable<LastModelShowItems>& type) {
    type.Field("lastItems", &LastModelShowItems::lastItems);
}

LastModelShowItems LastModelShowItems::GetData(std::string_view text) {
    return FromJson<LastModelShowItems>(text).value_or(LastModelShowItems{});
}

std::string LastModelShowItems::Serialize(const LastModelShowItems& record) {
    return ToJson(record);
}

} // namespace wenla
