/// Where a scroll view must stand in order to show something of its content.
#pragma once

#include "engine/core/geometry.h"

namespace wenla {

class ScrollView;
class UiRect;

/// They expect a content and a viewport whose origins are at the top, or at the left. Positions run from 0
/// to 1, as a scroll view takes them; points are the world's.
class ScrollRectExtensions {
public:
    /// The content's position that puts `child` at the viewport's origin.
    static Vec2 GetSnapToPositionToBringChildIntoView(const ScrollView& scroll, const UiRect& child);
    /// By its pivot, and only up and down.
    static bool InViewPort(const ScrollView& scroll, const UiRect& child);
    /// By its bottom left and top right corners.
    static bool IsAnyPartInsideInViewPort(const ScrollView& scroll, const UiRect& rect);

    static float GetVerticalNormalizedPosition(const ScrollView& scroll, const UiRect& child);
    static float GetVerticalNormalizedPosition(const ScrollView& scroll, Vec2 point);
    static float GetVerticalTopNormalizedPosition(const ScrollView& scroll, const UiRect& child);
    static float GetHorizontalNormalizedPosition(const ScrollView& scroll, Vec2 point);
};

} // namespace wenla
