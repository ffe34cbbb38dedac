/*
 * Checks a wardrobe against the doll that wears it. The slots that can't be empty must include her
 * face, be filled by defaults and be free of items that span several slots. Then a trial outfit is
 * built for each style and scored with Formuls::StyleLevel, counting the required slots it leaves
 * open against it.
 */
#include "dressup/wardrobe/wardrobe_rules.h"

#include "dressup/wardrobe/equippable_item.h"
#include "dressup/wardrobe/equippable_item_group.h"
#include "dressup/wardrobe/equippable_item_group_list.h"
#include "dressup/wardrobe/formuls.h"
#include "engine/core/lists.h"
#include "engine/types/content_check.h"

#include <algorithm>

namespace wenla {

namespace {

constexpr Slot kFaceSlots[] = {Slot::Eye, Slot::Lips, Slot::Brows, Slot::Hair, Slot::Irises};

bool AnyFills(const std::vector<Ref<EquippableItem>>& items, Slot slot) {
    return std::any_of(items.begin(), items.end(),
                       [&](const auto& item) { return Contains(item->neededSlots, slot); });
}

/// One item of that style from each category that still has room.
std::vector<Ref<EquippableItem>> OutfitIn(StyleSlots style, const EquippableItemGroupList& wardrobe) {
    std::vector<Ref<EquippableItem>> outfit;
    // Holds the outfit by reference, so each item added below at once blocks its slots for the
    // items after it.
    const auto isTaken = [&](Slot slot) { return AnyFills(outfit, slot); };
    for (const Ref<EquippableItemGroup>& group : wardrobe.groups) {
        // There is no break after a match: the items of a category share their slots, so the first
        // one taken shuts out the rest. Earlier categories win, and a different order could give
        // another outfit.
        for (const Ref<EquippableItem>& item : group->items) {
            if (!item->hidden && Contains(item->styleSlots, style) &&
                std::none_of(item->neededSlots.begin(), item->neededSlots.end(), isTaken)) {
                outfit.push_back(item);
            }
        }
    }
    return outfit;
}

int BestLevel(StyleSlots style, const EquippableItemGroupList& wardrobe, const std::vector<Slot>& required) {
    const std::vector<Ref<EquippableItem>> outfit = OutfitIn(style, wardrobe);
    // Each required slot that the outfit leaves open counts as one more worn item without the
    // style. Seven styled items and three open slots give 7 of 10, level 5; a fourth open slot
    // gives 7 of 11, level 4.
    const auto others =
        std::count_if(required.begin(), required.end(), [&](Slot slot) { return !AnyFills(outfit, slot); });
    // With no items and no required slots StyleLevel would compare 0 with 0 and give the top
    // level, so an empty outfit is settled here.
    return outfit.empty() ? 1 : Formuls::StyleLevel(Count(outfit), Count(outfit) + static_cast<int>(others));
}

} // namespace

void CheckWardrobeOfDoll(ContentCheck& check, const EquippableItemGroupList& wardrobe,
                         const std::vector<Slot>& slotsThatCantBeEmpty,
                         const std::vector<Ref<EquippableItem>>& defaults) {
    for (const Slot slot : kFaceSlots) {
        check.Expect(Contains(slotsThatCantBeEmpty, slot), "{} must be among the slotsThatCantBeEmpty", slot);
    }
    for (const Slot slot : slotsThatCantBeEmpty) {
        check.Expect(AnyFills(defaults, slot), "{} can't be empty, so a default item must fill it", slot);
        for (const Ref<EquippableItemGroup>& group : wardrobe.groups) {
            for (const Ref<EquippableItem>& item : group->items) {
                // If Hair is required, an item for Hair alone passes, but one for Hair and Hats
                // does not.
                check.Expect(item->neededSlots.size() == 1 || !Contains(item->neededSlots, slot),
                             "{} fills several slots, so taking it off could leave {} empty", item->Name(),
                             slot);
            }
        }
    }
    for (const StyleSlots style : EnumValues<StyleSlots>()) {
        // All marks neutral items and NUM_OF is no style, so neither needs an outfit.
        if (style != StyleSlots::All && style != StyleSlots::NUM_OF) {
            check.Expect(BestLevel(style, wardrobe, slotsThatCantBeEmpty) == Formuls::kTopLevel,
                         "no outfit reaches the top level in the style {}", style);
        }
    }
}

} // namespace wenla
