/*
 * Puts the wardrobe item at a list index on the doll and fades in the copy that `EquipItem`
 * returns, from clear to opaque in one second.
 */
#include "minigames/tasks/sewing/dress_up_item_equipper.h"

#include "dressup/doll/doll.h"
#include "dressup/wardrobe/equippable_item.h"
#include "engine/types/type_table.h"
#include "frame/util/tween_xts_vexa.h"

namespace wenla {

namespace {

constexpr float kFadeSeconds = 1;

} // namespace

void DressUpItemEquipper::Describe(TypeTable<DressUpItemEquipper>& type) {
    type.Required("doll", &DressUpItemEquipper::doll)
        .Required("itemToEquip", &DressUpItemEquipper::itemToEquip)
        .Operation("EquipItem", &DressUpItemEquipper::EquipItem);
}

void DressUpItemEquipper::EquipItem(int itemInList) {
    // `at` throws on an index outside the list.
    const Ref<EquippableItem>& item = itemToEquip.at(itemInList);
    if (doll->HasItemEquipped(item)) {
        return;
    }
    // Without a returned copy there is nothing to fade.
    if (const Ref<EquippableItem> copy = doll->EquipItem(item)) {
        TweenXtsVexa::DOChangeAlphas(copy->Owner(), 0, 1, kFadeSeconds);
    }
}

} // namespace wenla
