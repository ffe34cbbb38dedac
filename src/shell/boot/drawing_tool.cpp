#include "shell/boot/drawing_tool.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/types/type_table.h"
#include "minigames/tasks/masks/erasing_mask.h"

namespace wenla {

namespace {

constexpr std::string_view kActive = "active";

} // namespace

void DrawingTool::Describe(TypeTable<DrawingTool>& type) {
    type.Required("animator", &DrawingTool::animator)
        .Field("speed", &DrawingTool::speed)
        .Field("range", &DrawingTool::range)
        .State("drawing", &DrawingTool::drawing_);
}

void DrawingTool::Draw(ErasingMask& mask, std::vector<Vec2> path, Callback<> onFinish) {
    mask_ = mask;
    path_ = std::move(path);
    target_ = 0;
    onDrawFinished.RemoveAll();
    onDrawFinished.Add(*this, std::move(onFinish));
    drawing_ = true;
    animator->SetBool(kActive, true);
}

void DrawingTool::OnUpdate() {
    if (!drawing_) {
        return;
    }
    // It passes as many points as its speed allows, so that a slow device draws in the same time.
    std::vector<Vec2> stroke{Position()};
    for (float reach = speed * Time::Delta(); reach > 0 && HasIndex(path_, target_);) {
        const Vec2 from = stroke.back();
        const Vec2 target = path_[target_];
        stroke.push_back(MoveTowards(from, target, reach));
        reach -= Distance(from, target);
        if (reach >= 0) {
            ++target_;
        }
    }
    if (stroke.size() > 1) {
        mask_->AddLine(stroke, range * Owner().WorldScale().x);
        SetPosition(stroke.back());
    }
    if (!HasIndex(path_, target_)) {
        Finish();
    }
}

void DrawingTool::Finish() {
    drawing_ = false;
    animator->SetBool(kActive, false);
    mask_->RevealMask();
    onDrawFinished.Raise();
}

} // namespace wenla
