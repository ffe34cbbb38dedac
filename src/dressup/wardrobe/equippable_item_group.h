/// One category of the wardrobe. Saves know it by the name of its object.
#pragma once

#include "dressup/wardrobe/slot.h"
#include "shell/input/checked_behaviour.h"

namespace wenla {

class EquippableItem;
class Sprite;

/// A camera below it marks the view that the room zooms to when the category is opened.
class EquippableItemGroup final : public CheckedBehaviour {
public:
    Ref<Sprite> icon;
    Ref<Sprite> blockedIcon;
    std::vector<Ref<EquippableItem>> items;
    /// An authoring mark that the game does not read.
    bool progres = false;
    /// The first slot of each of its items.
    Slot groupSlot = Slot::NUM_OF;
    /// In the story it stays locked until a step opens it.
    bool closed = false;

    Ref<EquippableItem> FindItem(std::string_view name) const;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<EquippableItemGroup>& type);
};

} // namespace wenla
