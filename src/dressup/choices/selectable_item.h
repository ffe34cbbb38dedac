/// One variant that can be chosen in a salon.
#pragma once

#include "dressup/choices/available_slots.h"
#include "engine/scene/component.h"

namespace wenla {
class EquippableItem;
class SoundEmitter;
} // namespace wenla

namespace wenla::StoryDoll {

class SelectableItem : public Component {
public:
    /// Its number within its slot.
    int id = 0;
    AvailableSlots slotType = AvailableSlots::irises;
    Ref<SoundEmitter> soundAfterSelected;
    /// What the heroine wears for it. May be none.
    Ref<EquippableItem> correspondingItem;

    /// The variants on the children of `parent`, added where missing and numbered in order from 0.
    static std::vector<Ref<SelectableItem>> NumberChildren(SceneObject& parent, AvailableSlots slot);

    static void Describe(TypeTable<SelectableItem>& type);
};

} // namespace wenla::StoryDoll
