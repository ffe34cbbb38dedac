/// A scroller that stands still, in the middle, when the screen is wide enough to show everything.
#pragma once

#include "story/map/scroll/scroll_back_ground.h"

namespace wenla {

class ScreenResolutionEvents;

class ScrollBackGroundWithLandScapeSupport final : public ScrollBackGround {
public:
    void CheckLandscapePosition();

    static void Describe(TypeTable<ScrollBackGroundWithLandScapeSupport>& type);

private:
    void OnStart() override;
    void UpdateBorders() override;
    bool IsCanMove() const override { return ScrollBackGround::IsCanMove() && !CameraBig(); }
    bool CameraBig() const;

    Ref<ScreenResolutionEvents> events_;
};

} // namespace wenla
