/*
 * Checks that the items of one category can replace one another, and finds an item by its name.
 * The checks rest on slots: each item must list the same slots in the same order, beginning with
 * the category's own.
 */
#include "dressup/wardrobe/equippable_item_group.h"

#include "dressup/wardrobe/equippable_item.h"
#include "engine/render/sprite.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"

namespace wenla {

void EquippableItemGroup::Describe(TypeTable<EquippableItemGroup>& type) {
    type.Base<CheckedBehaviour>()
        .Field("icon", &EquippableItemGroup::icon)
        .Field("blockedIcon", &EquippableItemGroup::blockedIcon)
        .Field("items", &EquippableItemGroup::items)
        .Marked(CanBeEmpty)
        .Field("progres", &EquippableItemGroup::progres)
        .Required("groupSlot", &EquippableItemGroup::groupSlot)
        .Field("closed", &EquippableItemGroup::closed);
}

void EquippableItemGroup::Validate(ContentCheck& check) const {
    for (const Ref<EquippableItem>& item : items) {
        // Being in the list is not enough. In a category for Tops, {Tops, Pants} passes, while
        // {Pants, Tops} fails with index 1.
        check.Expect(IndexOf(item->neededSlots, groupSlot) == 0, "the first slot of {} must be {}",
                     item->Name(), groupSlot);
        check.Expect(item->neededSlots == items.front()->neededSlots, "{} must fill the same slots as {}",
                     item->Name(), items.front()->Name());
    }
}

// Names are compared exactly, and an unknown one gives an empty reference that the caller must
// test.
Ref<EquippableItem> EquippableItemGroup::FindItem(std::string_view name) const {
    for (const Ref<EquippableItem>& item : items) {
        if (item->Name() == name) {
            return item;
        }
    }
    return {};
}

} // namespace wenla
