/// Marks the sprites of items that the doll looks over after each change of her outfit.
#pragma once

#include "dressup/wardrobe/slot.h"
#include "engine/scene/component.h"

namespace wenla {

class Hidden final : public Component {
public:
    /// No item hides another, so these change nothing.
    std::vector<Slot> hiding_slots;

    /// Makes the sprite of its object visible.
    void Process() const;

    static void Describe(TypeTable<Hidden>& type);
};

class Hiding final : public Component {};

} // namespace wenla
