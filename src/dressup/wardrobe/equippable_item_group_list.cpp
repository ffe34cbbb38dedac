/*
 * Searches a whole wardrobe by item name, by item or by slot, walking the categories in their
 * order. Because the first match wins, Validate demands that slots and names be unique; otherwise
 * a later category or item could not be reached by its slot or name.
 */
#include "dressup/wardrobe/equippable_item_group_list.h"

#include "dressup/wardrobe/equippable_item.h"
#include "dressup/wardrobe/equippable_item_group.h"
#include "engine/render/sprite.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"

#include <set>

namespace wenla {

void EquippableItemGroupList::Describe(TypeTable<EquippableItemGroupList>& type) {
    type.Base<CheckedBehaviour>()
        .Field("icon", &EquippableItemGroupList::icon)
        .Field("groups", &EquippableItemGroupList::groups)
        .Marked(CanBeEmpty);
}

void EquippableItemGroupList::Validate(ContentCheck& check) const {
    // One set for the whole wardrobe, since FindItem does not ask which category a name belongs
    // to.
    std::set<std::string> names;
    for (const Ref<EquippableItemGroup>& group : groups) {
        // GroupFor gives the first category with the slot, so a second one for the same slot gets
        // back the other and fails.
        check.Expect(GroupFor(group->groupSlot) == group, "two categories stand for {}", group->groupSlot);
        for (const Ref<EquippableItem>& item : group->items) {
            check.Expect(names.insert(item->Name()).second, "two items are named {}, and saves go by name",
                         item->Name());
        }
    }
}

Ref<EquippableItem> EquippableItemGroupList::FindItem(std::string_view name) const {
    for (const Ref<EquippableItemGroup>& group : groups) {
        if (Ref<EquippableItem> item = group->FindItem(name)) {
            return item;
        }
    }
    return {};
}

// Looks for the item itself in the lists, not for one with the same name.
Ref<EquippableItemGroup> EquippableItemGroupList::GroupOf(const Ref<EquippableItem>& item) const {
    for (const Ref<EquippableItemGroup>& group : groups) {
        if (Contains(group->items, item)) {
            return group;
        }
    }
    return {};
}

Ref<EquippableItemGroup> EquippableItemGroupList::GroupFor(Slot slot) const {
    for (const Ref<EquippableItemGroup>& group : groups) {
        if (group->groupSlot == slot) {
            return group;
        }
    }
    return {};
}

} // namespace wenla
