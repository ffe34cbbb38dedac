/// Turns the client's irises towards the point that she looks at.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class IrisFollower final : public Component {
public:
    Ref<SceneObject> lookPoint;
    /// Where the look point lies when she looks straight ahead.
    Ref<SceneObject> restPoint;
    /// How far the irises can move each way.
    Vec2 reach{0.14f, 0.07f};
    /// The look point's distance at which they get that far.
    float range = 3;

    static void Describe(TypeTable<IrisFollower>& type);

private:
    void OnLateUpdate() override;
};

} // namespace wenla
