/// What moves by itself at the optician's: her irises under the drops, and the loupe.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class EyeDropAnimationHandler final : public Component {
public:
    /// Shown by `FixEyeBall`. May be none.
    Ref<SceneObject> fixedBlobs;
    std::vector<Ref<SceneObject>> irises;
    /// The height at which they watch a drop fall.
    Ref<SceneObject> irisPositionOnDrip;

    /// "0.3 True" takes them up in 0.3 seconds, and "0.3 False" back down.
    void MoveIrisesTo(const std::string& settings);
    void FixEyeBall();

    static void Describe(TypeTable<EyeDropAnimationHandler>& type);

private:
    void OnStart() override;
    Routine MoveIrises(float seconds, bool up);
    void SetHeight(float y) const;

    float restHeight_ = 0;
};

class AutoMoveOpticLoup final : public Component {
public:
    /// Visited in order.
    std::vector<Ref<SceneObject>> targets;
    /// What glides, from the last `MoveToTargets`.
    Ref<SceneObject> draggableObj;

    void MoveToTargets(Ref<SceneObject> dragObj);

    static void Describe(TypeTable<AutoMoveOpticLoup>& type);

private:
    Routine Glide();
};

} // namespace wenla
