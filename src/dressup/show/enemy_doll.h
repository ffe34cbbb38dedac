/// Dresses the show's rival to match the player's outfit, piece for piece.
#pragma once

#include "dressup/wardrobe/slot.h"
#include "dressup/wardrobe/style_slots.h"
#include "engine/scene/component.h"

namespace wenla {

class Doll;
class EquippableItem;
class EquippableItemGroup;
class EquippableItemGroupList;
struct ModelShowRule;

class EnemyDoll final : public Component {
public:
    using Items = std::vector<Ref<EquippableItem>>;

    Ref<Doll> doll;
    /// She leaves its hidden items alone.
    Ref<EquippableItemGroupList> itemsGroupList;
    Items scaryHairs;

    /// Her items have fewer hearts than the player's when `playerWin`, and otherwise at least as many.
    void GenerateClothWith(const Items& playerDollItems, const std::vector<StyleSlots>& style,
                           const ModelShowRule& rule, Slot dopQuestGroup, StyleSlots dopQuestStyle,
                           bool playerWin);
    void ResetAllClothes() const;
    void ClearAllItems() const;

    // A category goes by the first slot of its first item.
    Ref<EquippableItemGroup> GetGroupByEquipableItem(const EquippableItem& item) const;
    Ref<EquippableItemGroup> GetGroupBySlot(Slot slot) const;
    static Items GetItemsWithStyleSlot(Items items, StyleSlots style);
    static Items FiltredItemsWithHartsCount(Items items, int needHartsCount, bool playerWin);

    /// Reports each item of that wardrobe for which she has no category.
    void ExpectAnswerTo(ContentCheck& check, const EquippableItemGroupList& wardrobe) const;
    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<EnemyDoll>& type);

private:
    Items AnswersTo(const EquippableItem& item, StyleSlots style, bool playerWin) const;
    /// None when there is none. Eyes that answer the player's own blink out of step with hers.
    Ref<EquippableItem> WearOneOf(const Items& items, bool answer = false) const;
};

} // namespace wenla
