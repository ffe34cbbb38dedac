/// Copies the scale or the place of another object, every frame.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class BoneGetTransform final : public Component {
public:
    Ref<SceneObject> lookTarget;
    /// Copies the scale, unless `look` is set.
    bool breath = false;
    /// Puts its own origin back as the point that `look` moves.
    bool test = false;
    /// Copies the position.
    bool look = false;
    /// Copies the position and the rotation.
    bool fullCopy = false;

    void FindMyLookObj(Ref<SceneObject> target) { lookTarget = std::move(target); }

    static void Describe(TypeTable<BoneGetTransform>& type);

private:
    void OnEnabled() override { breath = true; }
    void OnUpdate() override;

    /// In its own space.
    Vec2 zeroPoint_;
};

} // namespace wenla
