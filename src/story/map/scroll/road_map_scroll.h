/// The map's scroller: it fits the view to the map's width, remembers its place, and hands out taps.
#pragma once

#include "story/map/scroll/scroll_back_ground.h"

namespace wenla {

class Collider;
class ScreenResolutionEvents;

class RoadMapScroll final : public ScrollBackGround {
public:
    /// The view is exactly as wide as this.
    Ref<Collider> bordersCollider;

    void UpdateCameraSize();

    static void Describe(TypeTable<RoadMapScroll>& type);

private:
    void OnStart() override;
    void SetNowPoint(float point) override;
    void HandleOnTapEvent(Vec2 screenPosition) override;
    void FitWidth() const;

    Ref<ScreenResolutionEvents> screenResolutionEvents_;
};

} // namespace wenla
