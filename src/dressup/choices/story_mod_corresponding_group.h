/// Shows the stored choice of a slot each time it appears, in scenes with or without a selector.
#pragma once

#include "dressup/choices/available_slots.h"
#include "engine/scene/component.h"

namespace wenla::StoryDoll {

class SelectableItem;

class StoryModCorrespondingGroup final : public Component {
public:
    AvailableSlots slot = AvailableSlots::irises;
    /// The first is shown when none was chosen.
    std::vector<Ref<SelectableItem>> items;

    void RegisterChildren();

    static void Describe(TypeTable<StoryModCorrespondingGroup>& type);

private:
    void OnEnabled() override { ShowChoice(); }
    void OnStart() override { ShowChoice(); }
    void ShowChoice() const;
};

} // namespace wenla::StoryDoll
