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

float CanvasInfo::canvas2pixels() const {
    return canScl_->ScaleFactor();
}

} // namespace wenla
