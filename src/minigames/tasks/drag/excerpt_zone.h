/// Something is peeled off by dragging a finger across it, towards a target.
#pragma once

#include "minigames/tasks/drag/dragging_zone_task.h"

namespace wenla {

class Animator;
class Collider;

class ExcerptZone final : public DraggingZoneTask {
public:
    /// Its parameter "Blend" runs from 0 to 1 as the peel comes off.
    Ref<Animator> ExcerptAnimator;
    /// Where the finger counts. The way to drag is from its object to `targetDirection`.
    Ref<Collider> dragZone;
    Ref<SceneObject> targetDirection;
    /// Seconds that the whole peel takes at its fastest.
    float takeOffSpeed = 1;
    /// Past this share of the way it comes off by itself.
    float completionPercent = 0.7f;

    float targetState = 0;
    float currentState = 0;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<ExcerptZone>& type);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDraggingZone(Vec2 direction, Vec2 position) override;

    float distance_ = 0;
    float leastDistance_ = 0;
};

} // namespace wenla
