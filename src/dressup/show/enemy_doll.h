/// Dresses the show's rival to match the player's outfit, piece for piece.
#pragma once

#include "dressup/wardrobe/slot.h"
#include "dressup/wardrobe/style_slots.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace wenla {

class Doll;
class EquippableItem;
class EquippableItemGroup;
class EquippableItemGroupList;
class SpriteRenderer;
struct ModelShowRule;

/// A piece of a rival's own look, in a colour of its own (white keeps the item's).
struct LookItem {
    Ref<EquippableItem> item;
    Color color = Color::White();

    static void Describe(TypeTable<LookItem>& type);
};

class EnemyDoll final : public Component {
public:
    using Items = std::vector<Ref<EquippableItem>>;

    Ref<Doll> doll;
    /// She leaves its hidden items alone.
    Ref<EquippableItemGroupList> itemsGroupList;
    Items scaryHairs;
    /// Tinted, so that she is not the heroine's twin.
    std::vector<Ref<SpriteRenderer>> skin;

    /// Her items have fewer hearts than the player's when `playerWin`, and otherwise at least as many.
    void GenerateClothWith(const Items& playerDollItems, const std::vector<StyleSlots>& style,
                           const ModelShowRule& rule, Slot dopQuestGroup, StyleSlots dopQuestStyle,
                           bool playerWin);
    void SetSkinTone(Color tone) const;
    /// Shifts the colour of the hair she wears, as the player's dye does.
    void DyeHair(Color shift) const;
    /// Puts on the pieces that make her the girl of her portrait. Her hair stays as it is while `keepHair`,
    /// which a rule that gives her a frightening hair piece asks for.
    void WearOwnLook(const std::vector<LookItem>& look, bool keepHair) const;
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
    /// False when there is none.
    bool WearOneOf(const Items& items) const;
    Ref<EquippableItem> Wear(const Ref<EquippableItem>& item) const;
    bool Fills(Slot slot) const;
    bool IsCovered(TypeItem part) const;
    void RecolourTwinOf(const EquippableItem& item) const;
};

} // namespace wenla
