/// The aroma oil: it is chosen in a panel, then dropped into the burner, whose scent takes its colour.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace wenla {

class Animator;
class ParticleEffect;
class WaitTaskCure;

class SmellHelper final : public Component {
public:
    std::vector<Ref<ParticleEffect>> particlesOnComplete;
    /// Has an animator with "IsOpen", and an `AnimationCallBackHandler`.
    Ref<SceneObject> choosePanel;
    /// The animator on it, or above it, has the state "dropOil".
    Ref<SceneObject> oil;
    /// One for each oil.
    std::vector<Color> colors;
    Ref<WaitTaskCure> cure;
    Ref<SceneObject> openOilOnTable;
    Ref<SceneObject> closedOilOnTable;

    bool chosen = false;

    /// Only the first call counts.
    void Choose();
    void DropOil();
    void PlayParticles(int number);

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<SmellHelper>& type);

private:
    void OnStart() override { choosePanel->SetActive(true); }
    Routine Dropping(Ref<Animator> animator);
};

} // namespace wenla
