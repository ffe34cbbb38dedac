/// One choice of a salon: its variants, the one that is chosen, and the groups that show it.
#pragma once

#include "dressup/choices/available_slots.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/types/describe.h"

#include <vector>

namespace wenla {
struct DollData;
}

namespace wenla::StoryDoll {

class SelectableItem;
class SelectionGroupItem;

/// Outside this namespace `Slot` is the wardrobe's place where an item is worn; write this one in full there.
struct Slot {
    /// For whoever reads the content.
    std::string name;
    AvailableSlots slotType = AvailableSlots::irises;
    std::vector<Ref<SelectableItem>> possibleItems;
    Ref<SelectableItem> defaultItem;
    /// Starts with the choice of an earlier visit.
    bool loadOnStart = false;

    std::vector<Ref<SelectionGroupItem>> trackingGroups;
    Ref<SelectableItem> currentItem;
    int currentID = kNoChoice;
    /// Only content listens: a change of choice is told by the selector's `onSlotUpdate`.
    Event<AvailableSlots> OnSlotUpdated;

    void SetItem(int id);
    /// Shows that id in every tracking group.
    void UpdateSlot(int id);
    void ActiveCurrentItem(bool active) const;
    /// The variant that the outfit is about to get, else the one that it has, else `kNoChoice`.
    int LoadCorrespondingItem(const DollData& record) const;
    /// Makes the chosen variant the only one of this slot that the outfit is about to get.
    void SetCorrespondingItems(DollData& record) const;

    static void Describe(TypeTable<Slot>& type);
};

} // namespace wenla::StoryDoll
