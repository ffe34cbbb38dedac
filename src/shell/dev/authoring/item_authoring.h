/// The settings with which item templates and their icons are laid out. They do nothing in play.
#pragma once

#include "dressup/wardrobe/slot.h"
#include "engine/scene/component.h"

namespace wenla {

class ColorShift;
class EquippableItemGroup;

/// A row of the table of item settings.
struct ItemSettingsData {
    std::string Group;
    std::string ID;
    std::vector<std::string> Style;
    std::optional<int> Weight;
    std::string Cost;
};

class DressUpItemsCreator final : public Component {
public:
    bool remote = false;
    Ref<ColorShift> spriteMaterial;
    std::vector<Slot> neededSlotsForThisItems;
    std::vector<TypeItem> itemTypesForThisItem;
    std::string groupPathName;
    std::string itemsPrefabsPath;
    std::string pathToSpriteRemote = "Assets/DressUpRemote/Items/";
    std::string pathToSpriteLocal = pathToSpriteRemote;

    static void Describe(TypeTable<DressUpItemsCreator>& type);
};

class AutoPlacer_Icon_EquipableItems final : public Component {
public:
    std::string pathToIconFolders = "Assets/Sprites/ItemIcons/";
    std::vector<Ref<EquippableItemGroup>> equippableItemGroups;

    static void Describe(TypeTable<AutoPlacer_Icon_EquipableItems>& type);
};

} // namespace wenla
