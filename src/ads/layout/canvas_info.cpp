#include "ads/layout/canvas_info.h"

#include "engine/ui/canvas.h"

#include <stdexcept>

namespace wenla {

void CanvasInfo::Init(const Component& component) {
    if (!canScl_) {
        canScl_ = Canvas::RootAbove(component.Owner());
    }
    if (!canScl_) {
        throw std::logic_error("You must have CanvasScaler in up of hierarchy!");
    }
}

// A canvas that blends width and height scales by a geometric mean of the two ratios. Taking the ratio of
// heights alone, as the weightier side, would leave part of a tall phone's interface under its notch.
float CanvasInfo::pixels2canvas() const {
    return 1 / canScl_->ScaleFactor();
}

float CanvasInfo::canvas2pixels() const {
    const Canvas& root = canScl_->Root();
    if (root.match == ScreenMatch::WidthOrHeight && root.matchWeight != 0 && root.matchWeight != 1) {
        throw std::logic_error("Code an improved formule for CanvasInfo.canvas2pixels.");
    }
    return canScl_->ScaleFactor();
}

} // namespace wenla
