/// The brush that draws the logo: it follows a path and wipes a mask away as it goes.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <deque>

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

    /// Visits the objects of `path` in order, where they are at the time. `onFinish` replaces the listeners
    /// that code added before.
    void Draw(ErasingMask& mask, const std::vector<Ref<SceneObject>>& path, Callback<> onFinish = {});

    static void Describe(TypeTable<DrawingTool>& type);

private:
    void OnUpdate() override;
    /// The next point as its target, or the end of the drawing when there is none.
    void TakeNextTarget();
    void Finish();

    Ref<ErasingMask> mask_;
    std::deque<Ref<SceneObject>> path_;
    Ref<SceneObject> target_;
    bool drawing_ = false;
};

} // namespace wenla
