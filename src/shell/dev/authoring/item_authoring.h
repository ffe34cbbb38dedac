/// The settings with which item templates and their icons are laid out. They do nothing in play.
#pragma once

#include "dressup/wardrobe/slot.h"
#include "engine/scene/component.h"

namespace wenla {

class ColorShift;
class EquippableItemGroup;
class Sprite;
class SpriteRenderer;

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
    /// The sprites that the last run made into items.
    std::vector<Ref<SpriteRenderer>> createdItemSprite;

    // The work of these is done by the content's own tools; in the game they do nothing.
    void CreatePrefubItems() {}
    void MoveSpreiteToLocalFolder(const Ref<Sprite>& /*sprite*/) {}
    void MoveAssetToFolder(const Ref<Sprite>& /*sprite*/, const std::string& /*path*/) {}
    void MoveSpriteToRemoteFolder(const Ref<Sprite>& /*sprite*/) {}

    static void Describe(TypeTable<DressUpItemsCreator>& type);
};

class AutoPlacer_Icon_EquipableItems final : public Component {
public:
    std::string pathToIconFolders = "Assets/Sprites/ItemIcons/";
    std::vector<Ref<EquippableItemGroup>> equippableItemGroups;

    static void Describe(TypeTable<AutoPlacer_Icon_EquipableItems>& type);
};

} // namespace wenla
