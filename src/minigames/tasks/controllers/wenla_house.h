/// The spa at home.
#pragma once

#include "minigames/tasks/controllers/salon_controller.h"

namespace wenla {

class WenlaHouse final : public SalonController {
public:
    /// This salon's name for `ChooseCureMethod`.
    void ChooseCureMetod(const GameCollider* zone, Vec2 point) { ChooseCureMethod(zone, point); }

    /// Goes with the first stage.
    Ref<SceneObject> acneOilSkin;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<WenlaHouse>& type);

private:
    void OnPointerDragEvent(GameItemOnScroll& tool) override;
    void OnPointerUpEvent(GameItemOnScroll& tool) override;
    void NextStep() override;

    int pnowNeedItemNumber_ = 0;
};

} // namespace wenla
