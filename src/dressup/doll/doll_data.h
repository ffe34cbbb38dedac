/// Outfits as they are saved.
#pragma once

#include "engine/core/color.h"
#include "engine/core/enums.h"
#include "engine/types/describe.h"

#include <optional>
#include <string>
#include <vector>

namespace wenla {

struct EquippableItemData {
    /// The names of the category's and the item's objects.
    std::string group;
    std::string itemName;
    /// Hue turn, saturation, value and alpha; white for an item in its own colours.
    Color itemColor;

    static void Describe(TypeTable<EquippableItemData>& type);
};

/// The story and the salons change the heroine's outfit by editing this while she is not on screen.
struct DollData {
    WENLA_NESTED_ENUM(AvailableModifications, loadStartingDollItems, takeOffGlasses, takeOffSocks,
                      takeOnGoodStoryHairs)

    std::string dollID;
    std::vector<EquippableItemData> equippedItems;
    /// Item names, for the doll's next load.
    std::vector<std::string> itemsToRemove;
    std::vector<std::string> itemsToEquip;
    std::vector<AvailableModifications> ModificationsToPerformOnLoad;

    /// None for an empty or damaged text.
    static std::optional<DollData> GetData(std::string_view text);
    static std::string Serialize(const DollData& record);
    void UpdateData(std::vector<EquippableItemData> items);

    static void Describe(TypeTable<DollData>& type);
};

/// What she wore to her last show.
struct LastModelShowItems {
    std::vector<EquippableItemData> lastItems;

    /// An empty record for an empty or damaged text.
    static LastModelShowItems GetData(std::string_view text);
    static std::string Serialize(const LastModelShowItems& record);

    static void Describe(TypeTable<LastModelShowItems>& type);
};

} // namespace wenla
