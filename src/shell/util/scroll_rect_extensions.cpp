/*
 * Turns a place in a scroll view's content into a scroll position, and tests whether something
 * lies within the viewport. World points are first brought into the content's or the viewport's
 * own space. The position functions then divide a distance by the content's travel, and the
 * vertical ones subtract that share from 1, so that no distance from the top gives 1.
 */
#include "shell/util/scroll_rect_extensions.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui_rect.h"

namespace wenla {

namespace {

Vec2 InContent(const ScrollView& scroll, Vec2 point) {
    return scroll.content->Owner().ToLocal(point);
}

/// `distance` as a share of how far the content can travel along that axis.
float ShareOfTravel(const ScrollView& scroll, float Vec2::*axis, float distance) {
    const float travel = (scroll.content->Size() - scroll.Viewport().Size()).*axis;
    // Content 1000 high in a viewport of 400 can travel 600, so a distance of 150 gives 0.25.
    // Content no larger than its viewport has no travel, and the test avoids dividing by zero.
    return travel > 0 ? Clamp01(distance / travel) : 0;
}

/// The same for a point, but 0 for one within half a viewport of the content's origin.
float ShareWithDeadZone(const ScrollView& scroll, float Vec2::*axis, Vec2 point) {
    const float place = InContent(scroll, point).*axis;
    const float halfView = scroll.Viewport().Size().*axis / 2;
    // The half view aims at the viewport's middle. With a view of 400 and a travel of 600, a point
    // at y -500 gives -500 + 200 = -300, a share of 0.5; one at -150 is nearer than 200 and gives
    // 0.
    return Abs(place) < halfView ? 0 : ShareOfTravel(scroll, axis, Abs(place + halfView));
}

/// For the place that lies `above` a point.
float VerticalPosition(const ScrollView& scroll, Vec2 point, float above) {
    return 1 - ShareOfTravel(scroll, &Vec2::y, Abs(InContent(scroll, point).y + above));
}

} // namespace

Vec2 ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(const ScrollView& scroll,
                                                                 const UiRect& child) {
    // Comes before the positions are read, since updating the canvases may change them.
    Canvas::UpdateAll();
    return -(scroll.Viewport().Owner().LocalPosition() + child.Owner().LocalPosition());
}

bool ScrollRectExtensions::InViewPort(const ScrollView& scroll, const UiRect& child) {
    const UiRect& viewport = scroll.Viewport();
    const float y = viewport.Owner().ToLocal(child.Position()).y;
    // Down is negative from an origin at the top, so a viewport 400 high takes in -400 to 0, both
    // ends included.
    return y >= -viewport.Height() && y <= 0;
}

bool ScrollRectExtensions::IsAnyPartInsideInViewPort(const ScrollView& scroll, const UiRect& rect) {
    const UiRect& viewport = scroll.Viewport();
    const auto isInside = [&viewport, area = viewport.Area()](Vec2 corner) {
        const Vec2 point = viewport.Owner().ToLocal(corner);
        // The strict comparisons leave out the right and top edges, so a rect that merely touches
        // one of them from outside does not count.
        return area.Contains(point) && point.x < area.max.x && point.y < area.max.y;
    };
    const auto [bottomLeft, topLeft, topRight, bottomRight] = rect.WorldCorners();
    return isInside(bottomLeft) || isInside(topRight);
}

float ScrollRectExtensions::GetVerticalNormalizedPosition(const ScrollView& scroll, const UiRect& child) {
    return 1 - ShareWithDeadZone(scroll, &Vec2::y, child.Position());
}

float ScrollRectExtensions::GetVerticalNormalizedPosition(const ScrollView& scroll, Vec2 point) {
    // Half a viewport above the point is the view's top edge when the point stands in the middle.
    return VerticalPosition(scroll, point, scroll.Viewport().Height() / 2);
}

float ScrollRectExtensions::GetVerticalTopNormalizedPosition(const ScrollView& scroll, const UiRect& child) {
    return VerticalPosition(scroll, child.Position(), child.Height() / 2);
}

float ScrollRectExtensions::GetHorizontalNormalizedPosition(const ScrollView& scroll, Vec2 point) {
    return ShareWithDeadZone(scroll, &Vec2::x, point);
}

} // namespace wenla
