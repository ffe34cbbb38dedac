/*
 * Registers the members of two settings components under their names, so that the type table can
 * reach them; no item or icon is made here.
 */
#include "shell/dev/authoring/item_authoring.h"

#include "dressup/wardrobe/equippable_item_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/type_table.h"

namespace wenla {

void DressUpItemsCreator::Describe(TypeTable<DressUpItemsCreator>& type) {
    // createdItemSprite is not registered, as it holds the result of a run and not a setting.
    type.Field("remote", &DressUpItemsCreator::remote)
        .Field("spriteMaterial", &DressUpItemsCreator::spriteMaterial)
        .Field("neededSlotsForThisItems", &DressUpItemsCreator::neededSlotsForThisItems)
        .Field("itemTypesForThisItem", &DressUpItemsCreator::itemTypesForThisItem)
        .Field("groupPathName", &DressUpItemsCreator::groupPathName)
        .Field("itemsPrefabsPath", &DressUpItemsCreator::itemsPrefabsPath)
        .Field("pathToSpriteRemote", &DressUpItemsCreator::pathToSpriteRemote)
        .Field("pathToSpriteLocal", &DressUpItemsCreator::pathToSpriteLocal);
}

void AutoPlacer_Icon_EquipableItems::Describe(TypeTable<AutoPlacer_Icon_EquipableItems>& type) {
    // The icon path has a default in the class, while the list of groups starts empty.
    type.Field("pathToIconFolders", &AutoPlacer_Icon_EquipableItems::pathToIconFolders)
        .Field("equippableItemGroups", &AutoPlacer_Icon_EquipableItems::equippableItemGroups);
}

} // namespace wenla
