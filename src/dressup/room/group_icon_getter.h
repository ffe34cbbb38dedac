/// The name and the icon of each category, for the windows that speak of one.
#pragma once

#include "dressup/choices/available_slots.h"
#include "dressup/wardrobe/slot.h"
#include "engine/localization/term.h"
#include "engine/scene/component.h"

namespace wenla {

using StoryDoll::AvailableSlots;

class EquippableItem;
class EquippableItemGroup;
class Sprite;

struct GroupGetter {
    Ref<EquippableItemGroup> groupSelf;
    Term name;
    /// Left out, these are the category's own.
    Ref<Sprite> sprite;
    Slot slot = Slot::NUM_OF;

    static void Describe(TypeTable<GroupGetter>& type);
};

class GroupIconGetter final : public Component {
public:
    std::vector<GroupGetter> groupSprite;

    // Each gives the first match, or null.
    const GroupGetter* GetGroupInfoFromSlot(Slot slot) const;
    /// By the slot of the same name.
    const GroupGetter* GetGroupInfoFromSlot(AvailableSlots slot) const;
    /// By name, so a worn copy will do.
    const GroupGetter* GetGroupInfoFromItem(const EquippableItem& item) const;

    void OnLoaded() override;
    static void Describe(TypeTable<GroupIconGetter>& type);
};

} // namespace wenla
