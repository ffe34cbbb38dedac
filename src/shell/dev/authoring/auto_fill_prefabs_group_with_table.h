/// For developers in the heroine's room: upkeep of the item templates, and shortcuts for testing.
#pragma once

#include "dressup/wardrobe/style_slots.h"
#include "engine/scene/component.h"

namespace wenla {

class BackgroundSelector;
class ColorShift;
class ColorizedSprite;
class EquippableItem;
class EquippableItemGroup;
class TextAsset;

class AutoFillPrefabsGroupWithTable final : public Component {
public:
    /// The item settings table, rows split by `lineSeperater` and fields by `fieldSeperator`; the game reads
    /// nothing of it.
    Ref<TextAsset> config;
    std::vector<Ref<EquippableItemGroup>> groupOblects;
    /// For colourable parts that have no colour shift of their own.
    Ref<ColorShift> HsvMaterial;
    /// A sprite whose name contains one of these, in any case, is never coloured.
    std::vector<std::string> NonColorizableNameInclusions;
    /// Set by hand in the room; the next category to open is the tool's own count.
    int groupindex = 0;
    char lineSeperater = '\n';
    char fieldSeperator = ',';
    Ref<BackgroundSelector> bgs;

    // These two change the loaded templates, for this run.
    void ChangeMaterial() const;
    void SetSpritesToColorized() const;

    /// One row, its lines ended by `lineSeperater`.
    void LogItem(const std::string& group, int itemNumber, int j, const std::vector<StyleSlots>& styles,
                 int hartsCount, int price, int countReward, bool saloon) const;
    /// `All` for a name that is no style.
    static StyleSlots GetStyleFromName(std::string_view name);

    /// Each call opens the next category.
    void OpenClosedGroup();
    void OpenClosedBack() const;
    void GiveMoney() const;

    static void Describe(TypeTable<AutoFillPrefabsGroupWithTable>& type);

private:
    void ForEachColourable(const std::function<void(EquippableItem&, ColorizedSprite&)>& visit) const;

    int nextGroup_ = 0;
};

} // namespace wenla
