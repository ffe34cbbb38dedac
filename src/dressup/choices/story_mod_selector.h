/// Keeps what the player chooses in a salon, and adds it to the heroine's outfit when the visit ends.
#pragma once

#include "dressup/choices/story_doll_slot.h"
#include "engine/scene/component.h"

namespace wenla::StoryDoll {

class StoryModSelector final : public Component {
public:
    using AvailableSlots = StoryDoll::AvailableSlots;

    static inline Ref<StoryModSelector> instance;

    std::vector<Slot> slots;
    Event<const Slot&> onSlotUpdate;

    /// Both store the choice, even for a slot that this scene does not list.
    void SetSlot(AvailableSlots slotType, int id);
    void SetSlot(AvailableSlots slotType, SelectableItem& item);
    /// Only the first call of a visit writes.
    void SetSelectedItemsForDoll();
    void LoadSlot(AvailableSlots slotType);
    void AddTrackingGroup(AvailableSlots slotType, SelectionGroupItem& group);
    void EnableSlot(AvailableSlots slotType);
    void DisableSlot(AvailableSlots slotType);
    Ref<SceneObject> GetSceneObjectInSlot(AvailableSlots slotType, bool returnDefault = false);
    int GetSlotID(AvailableSlots slotType);
    /// The stored choice, in any scene.
    static int GetItemIDInSlot(AvailableSlots slotType);

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<StoryModSelector>& type);

private:
    void OnWake() override;
    void OnStart() override;
    Slot* Find(AvailableSlots slotType);

    /// The visit has begun, and its choices are not in her outfit yet.
    bool outfitDue_ = false;
};

} // namespace wenla::StoryDoll
