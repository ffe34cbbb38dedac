/// The brush that draws the logo: it follows a path and wipes a mask away as it goes.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace wenla {

class Animator;
class ErasingMask;

class DrawingTool final : public Component {
public:
    /// With the bool "active".
    Ref<Animator> animator;
    /// World units a second.
    float speed = 1;
    /// The radius of its stroke, before its object's scale.
    float range = 1;
    /// Once the whole mask has been revealed.
    Event<> onDrawFinished;

    /// `path` is in the world. `onFinish` replaces the listeners that code added before.
    void Draw(ErasingMask& mask, std::vector<Vec2> path, Callback<> onFinish = {});

    static void Describe(TypeTable<DrawingTool>& type);

private:
    void OnUpdate() override;
    void Finish();

    Ref<ErasingMask> mask_;
    std::vector<Vec2> path_;
    /// The index of the point that it is moving to.
    int target_ = 0;
    bool drawing_ = false;
};

} // namespace wenla
