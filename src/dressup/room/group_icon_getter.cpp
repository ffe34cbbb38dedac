/*
 * Tells which category a slot or an item belongs to by searching groupSprite from the front.
 * OnLoaded has to run first: it gives the rows their missing icons and slots, and the slot
 * searches compare against those slots. The search by item asks each row's category instead.
 * Results point into groupSprite, so they last only while that vector is left unchanged.
 */
#include "dressup/room/group_icon_getter.h"

#include "dressup/wardrobe/equippable_item.h"
#include "dressup/wardrobe/equippable_item_group.h"
#include "engine/render/sprite.h"
#include "engine/types/type_table.h"

#include <algorithm>

namespace wenla {

namespace {

template <class Matches>
const GroupGetter* FindRow(const std::vector<GroupGetter>& rows, Matches matches) {
    const auto row = std::find_if(rows.begin(), rows.end(), matches);
    return row == rows.end() ? nullptr : &*row;
}

} // namespace

void GroupGetter::Describe(TypeTable<GroupGetter>& type) {
    type.Required("groupSelf", &GroupGetter::groupSelf)
        .Required("name", &GroupGetter::name)
        .Field("sprite", &GroupGetter::sprite)
        .Field("slot", &GroupGetter::slot);
}

void GroupIconGetter::Describe(TypeTable<GroupIconGetter>& type) {
    type.Required("groupSprite", &GroupIconGetter::groupSprite);
}

void GroupIconGetter::OnLoaded() {
    for (GroupGetter& row : groupSprite) {
        if (!row.sprite) {
            row.sprite = row.groupSelf->icon;
        }
        // NUM_OF stands for a slot left blank, so a slot set in the row wins over the category's.
        if (row.slot == Slot::NUM_OF) {
            row.slot = row.groupSelf->groupSlot;
        }
    }
}

const GroupGetter* GroupIconGetter::GetGroupInfoFromSlot(Slot slot) const {
    return FindRow(groupSprite, [&](const GroupGetter& row) { return row.slot == slot; });
}

const GroupGetter* GroupIconGetter::GetGroupInfoFromSlot(AvailableSlots slot) const {
    // The two enums are joined by name, not by number; a name that Slot lacks ends in null.
    const std::optional<Slot> namesake = ParseEnum<Slot>(EnumName(slot));
    return namesake ? GetGroupInfoFromSlot(*namesake) : nullptr;
}

const GroupGetter* GroupIconGetter::GetGroupInfoFromItem(const EquippableItem& item) const {
    return FindRow(groupSprite,
                   [&](const GroupGetter& row) { return bool(row.groupSelf->FindItem(item.Name())); });
}

} // namespace wenla
