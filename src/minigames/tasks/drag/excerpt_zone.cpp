/*
 * Turns drags towards a target into the progress of a peeling animation. Touch handling only sets
 * `targetState`, the share of the way covered so far; the frame update moves `currentState` after
 * it at a limited speed, feeds the animator and ends the task on reaching 1. The finger can
 * therefore be ahead of the picture, and the task ends with the picture, not with the finger.
 */
#include "minigames/tasks/drag/excerpt_zone.h"

#include "engine/animation/animator_playback.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "minigames/frame/hints/hint_provider.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/tasks/task_rules.h"

namespace wenla {

namespace {

constexpr const char* kBlend = "Blend";
/// The whole way, as a share of the area's diagonal.
constexpr float kWayShare = 0.8f;
constexpr float kWidestAngle = 30;

} // namespace

void ExcerptZone::Describe(TypeTable<ExcerptZone>& type) {
    type.Base<DraggingZoneTask>()
        .Required("ExcerptAnimator", &ExcerptZone::ExcerptAnimator)
        .Required("dragZone", &ExcerptZone::dragZone)
        .Required("targetDirection", &ExcerptZone::targetDirection)
        .Field("takeOffSpeed", &ExcerptZone::takeOffSpeed)
        .Field("completionPercent", &ExcerptZone::completionPercent)
        .State("targetState", &ExcerptZone::targetState)
        .State("currentState", &ExcerptZone::currentState);
}

void ExcerptZone::Validate(ContentCheck& check) const {
    ExpectPartCounts(check);
    // `OnUpdate` divides by it.
    check.Expect(takeOffSpeed > 0, "takeOffSpeed must be above 0");
    ExcerptAnimator->ExpectParameters(check, {kBlend});
}

void ExcerptZone::OnStart() {
    DraggingZoneTask::OnStart();
    distance_ = leastDistance_ = kWayShare * dragZone->Bounds().Size().Length();
}

void ExcerptZone::OnDraggingZone(Vec2 direction, Vec2 position) {
    if (!dragging || direction == Vec2{}) {
        return;
    }
    overlapd = true;
    const Vec2 way = targetDirection->Position() - dragZone->Position();
    if (Abs(SignedAngle(direction, way)) > kWidestAngle ||
        !dragZone->Contains(mGWT().ScreenToWorld(position))) {
        return;
    }
    const Vec2 before = FollowFinger(position);
    leastDistance_ -= Distance(before, lastDragPosition);
    // With a diagonal of 5 the way is 4. After 1 unit 3 are left, which gives 0.25; after 3 units
    // 0.75 is past the default 0.7, so the target jumps to 1.
    const float covered = InverseLerp(distance_, 0, leastDistance_);
    targetState = covered > completionPercent ? 1 : covered;
}

void ExcerptZone::OnUpdate() {
    if (taskCompleted) {
        return;
    }
    currentState = MoveTowards(currentState, targetState, Time::Delta() / takeOffSpeed);
    ExcerptAnimator->SetFloat(kBlend, currentState);
    // The exact comparison works because MoveTowards stops on its target, and `targetState` is set
    // to exactly 1.
    if (currentState == 1) {
        HintProvider::DropHint();
        EndTask();
    }
}

} // namespace wenla
