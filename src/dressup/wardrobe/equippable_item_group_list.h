/// A whole wardrobe: its categories, in the order of their buttons.
#pragma once

#include "dressup/wardrobe/slot.h"
#include "shell/input/checked_behaviour.h"

namespace wenla {

class EquippableItem;
class EquippableItemGroup;
class Sprite;

class EquippableItemGroupList final : public CheckedBehaviour {
public:
    /// Not shown anywhere.
    Ref<Sprite> icon;
    std::vector<Ref<EquippableItemGroup>> groups;

    // Each gives the first match, or none.
    Ref<EquippableItem> FindItem(std::string_view name) const;
    Ref<EquippableItemGroup> GroupOf(const Ref<EquippableItem>& item) const;
    Ref<EquippableItemGroup> GroupFor(Slot slot) const;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<EquippableItemGroupList>& type);
};

} // namespace wenla
