/*
 * Moves a brush through a queue of scene objects and rubs out a mask along the way. Draw fills the
 * queue and switches the work on, and each frame's update then moves towards the current target,
 * erasing the stretch just covered. When a target is needed and the queue is empty, the rest of
 * the mask is revealed and the listeners are told.
 */
#include "shell/boot/drawing_tool.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/types/type_table.h"
#include "minigames/tasks/masks/erasing_mask.h"

namespace wenla {

namespace {

constexpr std::string_view kActive = "active";
// Compared with a squared length, so it means a distance of 0.00001 units.
constexpr float kSamePlaceSquared = 1e-10f;

bool SamePlace(Vec2 a, Vec2 b) {
    return (a - b).SquaredLength() < kSamePlaceSquared;
}

} // namespace

void DrawingTool::Describe(TypeTable<DrawingTool>& type) {
    type.Required("animator", &DrawingTool::animator)
        .Field("speed", &DrawingTool::speed)
        .Field("range", &DrawingTool::range)
        .State("drawing", &DrawingTool::drawing_);
}

void DrawingTool::Draw(ErasingMask& mask, const std::vector<Ref<SceneObject>>& path, Callback<> onFinish) {
    path_.assign(path.begin(), path.end());
    mask_ = mask;
    onDrawFinished.RemoveAll();
    onDrawFinished.Add(*this, std::move(onFinish));
    drawing_ = true;
    animator->SetBool(kActive, true);
}

// One point at a time: a point that it reaches ends its move for that frame.
void DrawingTool::OnUpdate() {
    if (!drawing_) {
        return;
    }
    if (!target_) {
        TakeNextTarget();
        // An empty path finishes inside TakeNextTarget and leaves no target to read below.
        if (!drawing_) {
            return;
        }
    }
    const Vec2 from = Position();
    const Vec2 to = target_->Position();
    if (!SamePlace(from, to)) {
        const Vec2 next = MoveTowards(from, to, speed * Time::Delta());
        std::vector<Vec2> line{from, next};
        // A range of 0.5 on an object scaled by 2 erases with a radius of 1.
        mask_->AddLine(line, range * Owner().WorldScale().x);
        SetPosition(next);
    }
    if (SamePlace(Position(), to)) {
        TakeNextTarget();
    }
}

void DrawingTool::TakeNextTarget() {
    if (path_.empty()) {
        Finish();
        return;
    }
    target_ = path_.front();
    path_.pop_front();
}

void DrawingTool::Finish() {
    // Cleared before the listeners run, so that one which calls Draw again is not switched off
    // afterwards.
    drawing_ = false;
    animator->SetBool(kActive, false);
    mask_->RevealMask();
    onDrawFinished.Raise();
}

} // namespace wenla
