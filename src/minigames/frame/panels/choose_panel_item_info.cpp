/*
 * Describes a panel entry to the type system and works out whether it is locked.
 */
#include "minigames/frame/panels/choose_panel_item_info.h"

#include "dressup/choices/selectable_item.h"
#include "dressup/wardrobe/equippable_item.h"
#include "engine/render/sprite.h"
#include "engine/types/type_table.h"
#include "shell/save/prefs.h"

namespace wenla {

void ChoosePanelItemInfo::Describe(TypeTable<ChoosePanelItemInfo>& type) {
    type.Field("name", &ChoosePanelItemInfo::name)
        .Field("iconSprite", &ChoosePanelItemInfo::iconSprite)
        .Field("itemOnScene", &ChoosePanelItemInfo::itemOnScene)
        .Field("corrEquippableItem", &ChoosePanelItemInfo::corrEquippableItem);
}

bool ChoosePanelItemInfo::CheckLock() {
    if (!corrEquippableItem) {
        // With no equippable item to ask about, the entry itself is looked up.
        return Prefs::CheckLocking(*this);
    }
    // openWithSaloon wins over the saved state: when it is set, Prefs is not asked and locked
    // becomes false. The answer is also stored, so it is only as fresh as the last call.
    locked = !corrEquippableItem->openWithSaloon && Prefs::CheckLocking(*corrEquippableItem);
    return locked;
}

} // namespace wenla
