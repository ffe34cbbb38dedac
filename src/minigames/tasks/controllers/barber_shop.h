/// The hairdresser's. It starts no forced tasks.
#pragma once

#include "minigames/tasks/controllers/salon_controller.h"

namespace wenla {

class BarberShop final : public SalonController {
public:
    /// This salon's name for `ChooseCureMethod`.
    void ChooseCureMetod(const GameCollider* zone, Vec2 point) { ChooseCureMethod(zone, point); }

    /// Sparkles over the finished hair.
    Ref<SceneObject> starsHair;
    /// The dye, which is washed out.
    Ref<SceneObject> paintHairs;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<BarberShop>& type);

private:
    void OnPointerDragEvent(GameItemOnScroll& tool) override;
    void OnPointerUpEvent(GameItemOnScroll& tool) override;
    void NextStep() override;
    void MiniGameStart() override;
    void WashOutDye();
};

} // namespace wenla
