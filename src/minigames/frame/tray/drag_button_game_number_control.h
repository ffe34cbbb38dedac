/// A button that a drag presses, and that works only during its stage.
#pragma once

#include "minigames/frame/table/sequence_drop_list.h"
#include "shell/input/drag_button.h"

namespace wenla {

class DragButtonGameNumberControl final : public DragButton, public ISequenceCorresponding {
public:
    SequenceDropList sequence;
    /// Nothing reads it.
    int numberButton = 0;

    const std::string& SequenceID() const override { return sequence.id; }
    void SetSequenceID(const std::string& id) override { sequence.id = id; }

    static void Describe(TypeTable<DragButtonGameNumberControl>& type);

private:
    void OnUpdate() override;
};

} // namespace wenla
