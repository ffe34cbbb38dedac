/// Passes each choice of a panel on to the salon's slots of that kind.
#pragma once

#include "engine/core/lists.h"
#include "engine/scene/component.h"
#include "minigames/tasks/selection/put_with_choose_slot.h"

namespace wenla {

class PutWithChoose;

class SelectionController final : public Component {
public:
    std::vector<Ref<PutWithChoose>> _putWithChooses;

    void SetSelection(PutWithChooseSlot slot, const std::string& selection);
    /// Shows choices that were made earlier.
    void InitPutWithChooses(const OrderedMap<PutWithChooseSlot, std::string>& selectedItems);

    static void Describe(TypeTable<SelectionController>& type);
};

} // namespace wenla
