/// Turns the bowl's water into a flower bath, and hands over the towel once it is steamed.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class FlowerFly;
class SpriteRenderer;

class TowelSpa final : public Component {
public:
    Ref<FlowerFly> flowerFly;
    /// The bowl before the flowers, and after.
    Ref<SpriteRenderer> firstSots;
    Ref<SpriteRenderer> secondSost;
    /// Holds the tool that the steamed towel becomes.
    Ref<SceneObject> gions;

    static void Describe(TypeTable<TowelSpa>& type);

private:
    void OnStart() override;
    void ReadyTO();
    void ReadyToCure() { gions->SetActive(true); }
};

} // namespace wenla
