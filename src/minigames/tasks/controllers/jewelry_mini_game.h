/// The jewelry workshop.
#pragma once

#include "minigames/tasks/controllers/salon_controller.h"

namespace wenla {

class JewelryMiniGame final : public DragSalonController {
public:
    /// The work piece of the earlier stages, and that of the later ones.
    Ref<SceneObject> stage2;
    Ref<SceneObject> stage3;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<JewelryMiniGame>& type);

private:
    void OnPointerDragEvent(GameItemOnScroll& tool) override;
    void OnPointerUpEvent(GameItemOnScroll& tool) override;
    void NextStep() override;
};

} // namespace wenla
