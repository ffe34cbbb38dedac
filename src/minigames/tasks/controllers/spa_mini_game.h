/// The spa in town.
#pragma once

#include "minigames/tasks/controllers/salon_controller.h"

namespace wenla {

/// She shuts her eyes for a stage whose id holds "patches", and opens them at one whose id holds "7".
class SpaMiniGame final : public DragSalonController {
public:
    void Validate(ContentCheck& check) const override;

private:
    void OnPointerDragEvent(GameItemOnScroll& tool) override;
    void OnPointerUpEvent(GameItemOnScroll& tool) override;
    void NextStep() override;
};

} // namespace wenla
