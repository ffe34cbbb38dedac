/*
 * Dresses the rival in answer to the player's outfit. For each item the player wears, AnswersTo
 * narrows the rival's matching category by style and hearts, and WearOneOf equips a random pick
 * from the result. Face slots left unanswered are then filled at random, and an extra quest item
 * goes on last. Categories are found by the first slot of their first item, so the order inside a
 * category matters.
 */
#include "dressup/show/enemy_doll.h"

#include "dressup/doll/doll.h"
#include "dressup/show/model_show_rule.h"
#include "dressup/wardrobe/equippable_item.h"
#include "dressup/wardrobe/equippable_item_group.h"
#include "dressup/wardrobe/equippable_item_group_list.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "frame/util/list_extensions.h"

#include <algorithm>
#include <array>

namespace wenla {
namespace {

// The places in this list are also the indexes of faceFilled in GenerateClothWith, and Validate
// expects a category for each slot here.
constexpr Slot kFaceSlots[] = {Slot::Eye, Slot::Lips, Slot::Brows, Slot::Hair, Slot::Irises};

Slot FirstSlot(const EquippableItem& item) {
    return item.neededSlots.empty() ? Slot::NUM_OF : item.neededSlots.front();
}

// A missing category becomes an empty list, which WearOneOf turns into wearing nothing.
EnemyDoll::Items ItemsOf(const Ref<EquippableItemGroup>& group) {
    return group ? group->items : EnemyDoll::Items();
}

} // namespace

void EnemyDoll::Describe(TypeTable<EnemyDoll>& type) {
    type.Required("doll", &EnemyDoll::doll)
        .Required("itemsGroupList", &EnemyDoll::itemsGroupList)
        .Required("scaryHairs", &EnemyDoll::scaryHairs);
}

void EnemyDoll::Validate(ContentCheck& check) const {
    for (const Slot slot : kFaceSlots) {
        check.Expect(bool(GetGroupBySlot(slot)), "the rival has no category for her {}", slot);
    }
    check.Expect(!doll->nightide, "the rival's outfit is never rated, so a nightie would cover it");
}

void EnemyDoll::ExpectAnswerTo(ContentCheck& check, const EquippableItemGroupList& wardrobe) const {
    for (const Ref<EquippableItemGroup>& group : wardrobe.groups) {
        for (const Ref<EquippableItem>& item : group->items) {
            // This asks for a category and no more; which styles or hearts it offers is not
            // checked, as AnswersTo has fallbacks for both.
            check.Expect(bool(GetGroupByEquipableItem(*item)),
                         "the rival cannot answer {}: none of her categories begins with an item for {}",
                         item->Name(), FirstSlot(*item));
        }
    }
}

void EnemyDoll::GenerateClothWith(const Items& playerDollItems, const std::vector<StyleSlots>& style,
                                  const ModelShowRule& rule, Slot dopQuestGroup, StyleSlots dopQuestStyle,
                                  bool playerWin) {
    // Only what answers the player's outfit counts for her face: a frightening hair piece is worn over
    // whatever hair that leaves her.
    std::array<bool, std::size(kFaceSlots)> faceFilled{};
    for (const Ref<EquippableItem>& item : playerDollItems) {
        // The style is drawn anew for each item, so one outfit can mix the styles of the list.
        const Ref<EquippableItem> answer =
            WearOneOf(AnswersTo(*item, ListExtensions::GetRandomItem(style), playerWin), true);
        for (std::size_t face = 0; answer && face < faceFilled.size(); ++face) {
            // An answer that needs several slots, say Eye and Brows, fills both, so neither gets a
            // random item later.
            faceFilled[face] |= Contains(answer->neededSlots, kFaceSlots[face]);
        }
    }
    if (rule.enemyScaryItems) {
        WearOneOf(scaryHairs);
    }
    for (std::size_t face = 0; face < faceFilled.size(); ++face) {
        if (!faceFilled[face]) {
            WearOneOf(ItemsOf(GetGroupBySlot(kFaceSlots[face])));
        }
    }
    // NUM_OF means that there is no extra quest. If no item of the category has the wanted style,
    // the failure is logged and the rest of the outfit stays.
    if (dopQuestGroup != Slot::NUM_OF &&
        !WearOneOf(GetItemsWithStyleSlot(ItemsOf(GetGroupBySlot(dopQuestGroup)), dopQuestStyle))) {
        Log::Error("failed to load {}", dopQuestGroup);
    }
}

// Falls back step by step: the drawn style, then items marked All, then the whole category, which
// is not filtered by hearts. If the hearts filter leaves nothing, as when the player is to win
// against an item of 0 hearts and no weight is negative, the styled items are used regardless.
EnemyDoll::Items EnemyDoll::AnswersTo(const EquippableItem& item, StyleSlots style, bool playerWin) const {
    const Items category = ItemsOf(GetGroupByEquipableItem(item));
    Items styled = GetItemsWithStyleSlot(category, style);
    if (styled.empty()) {
        styled = GetItemsWithStyleSlot(category, StyleSlots::All);
    }
    if (styled.empty()) {
        return category;
    }
    const Items matched = FiltredItemsWithHartsCount(styled, item.hartsWeight, playerWin);
    return matched.empty() ? styled : matched;
}

Ref<EquippableItem> EnemyDoll::WearOneOf(const Items& items, bool answer) const {
    if (items.empty()) {
        return {};
    }
    const Ref<EquippableItem> chosen = ListExtensions::GetRandomItem(items);
    // The animator is changed on the worn copy, while the caller gets the chosen template, even if
    // EquipItem returned no copy.
    const Ref<EquippableItem> copy = doll->EquipItem(chosen, false, false);
    if (answer && copy && FirstSlot(*copy) == Slot::Eye && doll->IsNpc()) {
        // So that the two girls do not blink together.
        if (const Ref<Animator> eyes = copy->Get<Animator>()) {
            eyes->SetBool("Asinhron", true);
        }
    }
    return chosen;
}

void EnemyDoll::ResetAllClothes() const {
    doll->ResetDollSpecificItems(false);
}

void EnemyDoll::ClearAllItems() const {
    doll->UnEquipAll();
}

Ref<EquippableItemGroup> EnemyDoll::GetGroupByEquipableItem(const EquippableItem& item) const {
    return GetGroupBySlot(FirstSlot(item));
}

Ref<EquippableItemGroup> EnemyDoll::GetGroupBySlot(Slot slot) const {
    for (const Ref<EquippableItemGroup>& group : itemsGroupList->groups) {
        // Empty categories are passed over before front() is called, and the first match wins.
        if (!group->items.empty() && FirstSlot(*group->items.front()) == slot) {
            return group;
        }
    }
    return {};
}

// The list is taken by value, so the erasing leaves the category's own items alone.
EnemyDoll::Items EnemyDoll::GetItemsWithStyleSlot(Items items, StyleSlots style) {
    std::erase_if(items, [&](const auto& item) { return !Contains(item->styleSlots, style); });
    return items;
}

EnemyDoll::Items EnemyDoll::FiltredItemsWithHartsCount(Items items, int needHartsCount, bool playerWin) {
    // If the player is to win, items with fewer hearts stay; otherwise those with as many or more
    // do. Against 3 hearts, a choice of 1, 3 and 5 leaves 1 in the first case, and 3 and 5 in the
    // second.
    std::erase_if(items, [&](const auto& item) { return (item->hartsWeight < needHartsCount) != playerWin; });
    return items;
}

} // namespace wenla
