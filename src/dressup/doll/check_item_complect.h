/// Rates a doll's outfit style by style, and keeps her decently dressed.
#pragma once

#include "dressup/doll/doll_data.h"
#include "dressup/wardrobe/slot.h"
#include "dressup/wardrobe/style_slots.h"
#include "engine/core/lists.h"
#include "engine/scene/component.h"

namespace wenla {

class Doll;
class EquippableItem;

class CheckItemComplect final : public Component {
public:
    /// The room's checker also compares with the last show, and refreshes the room.
    bool inDressUp = true;

    // The results of the latest check.
    /// How many worn items carry each style.
    OrderedMap<StyleSlots, int> coutStyles;
    /// The level, from 1 to 5, of each style that is worn.
    OrderedMap<StyleSlots, int> scoreStyles;
    OrderedMap<StyleSlots, int> hartsScoreStyles;
    std::vector<std::string> girlClothes;
    /// Both her body and her legs are covered.
    bool complect = false;
    /// She wore just this to her last show.
    bool sameItems = false;

    std::vector<EquippableItemData> oldModelShowSet;

    static Ref<CheckItemComplect> Instance();

    /// Also saves a `DressUp` doll. An `npc` is only rated with `needCheckNPC`.
    void Check(Doll& doll, bool needCheckNPC = false);
    void AddToStyle(StyleSlots style) { ++coutStyles[style]; }
    void AddToHarts(StyleSlots style, int weight) { hartsScoreStyles[style] += weight; }
    void SetStylesScroe();
    /// True when the outfit may count as new.
    bool CheckOldDress(const std::vector<Ref<EquippableItem>>& equippedItems) const;

    /// Left from the first wardrobe's tooling: nothing uses them.
    void CheckItem(int, const std::string&) const {}
    /// Each string followed by "/".
    static std::string CreateStringItems(const std::vector<std::string>& items);

    static void Describe(TypeTable<CheckItemComplect>& type);

private:
    void OnWake() override;
    /// Gives the roles that are worn.
    std::vector<TypeItem> Rate(const Doll& doll);
    void RefreshRoom(const Doll& doll);
};

} // namespace wenla
