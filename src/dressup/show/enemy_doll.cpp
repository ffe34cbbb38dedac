#include "dressup/show/enemy_doll.h"

#include "dressup/doll/doll.h"
#include "dressup/show/model_show_rule.h"
#include "dressup/wardrobe/colorized_sprite.h"
#include "dressup/wardrobe/equippable_item.h"
#include "dressup/wardrobe/equippable_item_group.h"
#include "dressup/wardrobe/equippable_item_group_list.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "frame/util/list_extensions.h"

#include <algorithm>

namespace wenla {
namespace {

constexpr Slot kFaceSlots[] = {Slot::Eye, Slot::Lips, Slot::Brows, Slot::Hair, Slot::Irises};
constexpr float kTwinHueTurn = 0.3f;

Slot FirstSlot(const EquippableItem& item) {
    return item.neededSlots.empty() ? Slot::NUM_OF : item.neededSlots.front();
}

EnemyDoll::Items WearableItems(const Ref<EquippableItemGroup>& group) {
    EnemyDoll::Items items = group ? group->items : EnemyDoll::Items();
    std::erase_if(items, [](const auto& item) { return item->hidden || !item->CheckDownloadStatus(); });
    return items;
}

} // namespace

void LookItem::Describe(TypeTable<LookItem>& type) {
    type.Required("item", &LookItem::item).Field("color", &LookItem::color);
}

void EnemyDoll::Describe(TypeTable<EnemyDoll>& type) {
    type.Required("doll", &EnemyDoll::doll)
        .Required("itemsGroupList", &EnemyDoll::itemsGroupList)
        .Required("scaryHairs", &EnemyDoll::scaryHairs)
        .Field("skin", &EnemyDoll::skin);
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
            check.Expect(bool(GetGroupByEquipableItem(*item)),
                         "the rival cannot answer {}: none of her categories begins with an item for {}",
                         item->Name(), FirstSlot(*item));
        }
    }
}

void EnemyDoll::GenerateClothWith(const Items& playerDollItems, const std::vector<StyleSlots>& style,
                                  const ModelShowRule& rule, Slot dopQuestGroup, StyleSlots dopQuestStyle,
                                  bool playerWin) {
    for (const Ref<EquippableItem>& item : playerDollItems) {
        WearOneOf(AnswersTo(*item, ListExtensions::GetRandomItem(style), playerWin));
    }
    if (!IsCovered(TypeItem::Body) || !IsCovered(TypeItem::Legs)) {
        // The player may come in her nightie, but the rival has none.
        WearOneOf(WearableItems(GetGroupBySlot(Slot::Dresses)));
    }
    if (rule.enemyScaryItems) {
        WearOneOf(scaryHairs);
    }
    for (const Slot slot : kFaceSlots) {
        if (!Fills(slot)) {
            WearOneOf(WearableItems(GetGroupBySlot(slot)));
        }
    }
    if (dopQuestGroup != Slot::NUM_OF &&
        !WearOneOf(GetItemsWithStyleSlot(WearableItems(GetGroupBySlot(dopQuestGroup)), dopQuestStyle))) {
        Log::Error("failed to load {}", dopQuestGroup);
    }
    for (const Ref<EquippableItem>& item : playerDollItems) {
        RecolourTwinOf(*item);
    }
}

// Two girls in the very same dress are hard to tell apart.
void EnemyDoll::RecolourTwinOf(const EquippableItem& item) const {
    if (!item.colorizedSprite || FirstSlot(item) == Slot::Hair) {
        return;
    }
    for (const Ref<EquippableItem>& own : doll->GetDisplayedItemsList()) {
        if (own->Name() == item.Name()) {
            Color shift = own->colorizedSprite->colorSprites;
            shift.r = Repeat(item.colorizedSprite->colorSprites.r + kTwinHueTurn, 1);
            own->colorizedSprite->SetColorToSprites(shift);
        }
    }
}

EnemyDoll::Items EnemyDoll::AnswersTo(const EquippableItem& item, StyleSlots style, bool playerWin) const {
    const Items category = WearableItems(GetGroupByEquipableItem(item));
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

bool EnemyDoll::WearOneOf(const Items& items) const {
    if (items.empty()) {
        return false;
    }
    Wear(ListExtensions::GetRandomItem(items));
    return true;
}

Ref<EquippableItem> EnemyDoll::Wear(const Ref<EquippableItem>& item) const {
    const Ref<EquippableItem> copy = doll->EquipItem(item);
    if (copy && FirstSlot(*copy) == Slot::Eye && doll->IsNpc()) {
        // So that the two girls do not blink together.
        if (const Ref<Animator> eyes = copy->Get<Animator>()) {
            eyes->SetBool("Asinhron", true);
        }
    }
    return copy;
}

void EnemyDoll::WearOwnLook(const std::vector<LookItem>& look, bool keepHair) const {
    for (const LookItem& piece : look) {
        if (keepHair && FirstSlot(*piece.item) == Slot::Hair) {
            continue;
        }
        const Ref<EquippableItem> copy = Wear(piece.item);
        if (copy && copy->colorizedSprite && piece.color != Color::White()) {
            copy->colorizedSprite->SetColorToSprites(piece.color);
        }
    }
}

bool EnemyDoll::Fills(Slot slot) const {
    const Items worn = doll->GetEquipedPrefItems();
    return std::any_of(worn.begin(), worn.end(),
                       [&](const auto& item) { return Contains(item->neededSlots, slot); });
}

bool EnemyDoll::IsCovered(TypeItem part) const {
    const Items worn = doll->GetEquipedPrefItems();
    return std::any_of(worn.begin(), worn.end(),
                       [&](const auto& item) { return Contains(item->typeItem, part); });
}

void EnemyDoll::DyeHair(Color shift) const {
    if (shift == Color::White()) {
        return;
    }
    for (const Ref<EquippableItem>& own : doll->GetDisplayedItemsList()) {
        if (own->colorizedSprite && FirstSlot(*own) == Slot::Hair) {
            own->colorizedSprite->SetColorToSprites(shift);
        }
    }
}

void EnemyDoll::SetSkinTone(Color tone) const {
    for (const Ref<SpriteRenderer>& part : skin) {
        part->SetColor(tone);
    }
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
        if (!group->items.empty() && FirstSlot(*group->items.front()) == slot) {
            return group;
        }
    }
    return {};
}

EnemyDoll::Items EnemyDoll::GetItemsWithStyleSlot(Items items, StyleSlots style) {
    std::erase_if(items, [&](const auto& item) { return !Contains(item->styleSlots, style); });
    return items;
}

EnemyDoll::Items EnemyDoll::FiltredItemsWithHartsCount(Items items, int needHartsCount, bool playerWin) {
    std::erase_if(items, [&](const auto& item) { return (item->hartsWeight < needHartsCount) != playerWin; });
    return items;
}

} // namespace wenla
