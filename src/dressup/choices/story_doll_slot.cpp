/*
 * Turns a chosen id into a visible variant, and carries choices to and from the outfit record.
 * SetItem resolves the id and passes it to UpdateSlot, which tells the tracking groups. The two
 * methods for the record match variants to wardrobe items by name.
 */
#include "dressup/choices/story_doll_slot.h"

#include "dressup/choices/selectable_item.h"
#include "dressup/choices/selection_group_item.h"
#include "dressup/doll/doll_data.h"
#include "dressup/wardrobe/equippable_item.h"
#include "engine/types/type_table.h"

namespace wenla::StoryDoll {

void Slot::Describe(TypeTable<Slot>& type) {
    type.Field("name", &Slot::name)
        .Required("slotType", &Slot::slotType)
        .Field("possibleItems", &Slot::possibleItems)
        .Field("defaultItem", &Slot::defaultItem)
        .Field("loadOnStart", &Slot::loadOnStart)
        .Field("OnSlotUpdated", &Slot::OnSlotUpdated)
        .State("currentID", &Slot::currentID);
}

void Slot::SetItem(int id) {
    // An id that matches no variant leaves currentItem empty, yet it is still recorded and sent to
    // the groups.
    currentItem = {};
    for (const Ref<SelectableItem>& item : possibleItems) {
        if (item && item->id == id) {
            currentItem = item;
            break;
        }
    }
    UpdateSlot(id);
}

void Slot::UpdateSlot(int id) {
    currentID = id;
    // A copy, since a variant that appears may bring a group of its own.
    for (const Ref<SelectionGroupItem>& group : std::vector(trackingGroups)) {
        if (group) {
            group->UpdateItem(id);
        }
    }
}

void Slot::ActiveCurrentItem(bool active) const {
    if (currentItem) {
        currentItem->Owner().SetActive(active);
    }
}

int Slot::LoadCorrespondingItem(const DollData& record) const {
    // The last match wins in each list. If variants 1 and 3 are both in equippedItems, worn ends
    // as 3; if variant 2 is in itemsToEquip, the result is 2 all the same.
    int pending = kNoChoice;
    int worn = kNoChoice;
    for (const Ref<SelectableItem>& item : possibleItems) {
        if (!item || !item->correspondingItem) {
            continue;
        }
        const std::string& name = item->correspondingItem->Name();
        if (Contains(record.itemsToEquip, name)) {
            pending = item->id;
        }
        for (const EquippableItemData& entry : record.equippedItems) {
            if (entry.itemName == name) {
                worn = item->id;
            }
        }
    }
    return pending != kNoChoice ? pending : worn;
}

void Slot::SetCorrespondingItems(DollData& record) const {
    // Withdraws every variant first, so that a changed choice leaves no rival pending. This
    // happens even when nothing is chosen.
    for (const Ref<SelectableItem>& item : possibleItems) {
        if (item && item->correspondingItem) {
            std::erase(record.itemsToEquip, item->correspondingItem->Name());
        }
    }
    if (currentItem && currentItem->correspondingItem) {
        const std::string& name = currentItem->correspondingItem->Name();
        // Doll::Wear applies removals after additions, so a removal left here would undo the
        // choice.
        std::erase(record.itemsToRemove, name);
        record.itemsToEquip.push_back(name);
    }
}

} // namespace wenla::StoryDoll
