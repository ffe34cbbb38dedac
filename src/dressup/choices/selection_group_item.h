/// Shows the variant that is chosen in one slot, and follows every change.
#pragma once

#include "dressup/choices/available_slots.h"
#include "engine/scene/component.h"

namespace wenla::StoryDoll {

class SelectableItem;

class SelectionGroupItem : public Component {
public:
    AvailableSlots slot = AvailableSlots::irises;
    std::vector<Ref<SelectableItem>> items;

    /// No choice shows variant 0.
    virtual void UpdateItem(int id);
    void RegisterChildren();

    static void Describe(TypeTable<SelectionGroupItem>& type);

protected:
    void OnStart() override;
};

} // namespace wenla::StoryDoll
