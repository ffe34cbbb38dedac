/*
 * Moves a content rectangle behind a window by writing its local position, from drags, the wheel,
 * code and its own momentum. Travel gives the range that the other methods clamp to or spring back
 * to. During a drag, OnDrag places the content and OnLateUpdate measures its speed; afterwards
 * OnLateUpdate hands that speed to Glide. The same late update compares the normalised position
 * with the last one reported, so listeners hear of a move whatever its cause.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/core/clock.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_rect.h"

#include <cmath>

namespace wenla {
namespace {

constexpr float Vec2::*kAxes[] = {&Vec2::x, &Vec2::y};

/// The part of a pull past the end that the content follows at first.
constexpr float kGive = 0.55f;
/// Of the critically damped spring that brings it back, per second.
constexpr float kSpringRate = 16;
/// How quickly the speed at release forgets the older frames of the drag, per second.
constexpr float kSpeedMemoryRate = 24;
// In units a second. A decaying speed never quite reaches zero by itself, so below this the glide
// is stopped.
constexpr float kRestingSpeed = 4;
constexpr float kRestingDistance = 0.25f;
/// A press on content that moves faster than this only stops it.
constexpr float kGrabSpeed = 600;
constexpr float kUnitsPerNotch = 120;

/// Approaches `limit`, however far the pull goes.
float Resisted(float pull, float limit) {
    // The sign of the pull is kept. With a limit of 200, a pull of 100 gives 55 / (1 + 55 / 200),
    // about 43.
    return limit > 0 ? pull * kGive / (1 + Abs(pull) * kGive / limit) : 0;
}

} // namespace

void ScrollView::Describe(TypeTable<ScrollView>& type) {
    type.Required("content", &ScrollView::content)
        .Field("viewport", &ScrollView::viewport)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("elastic", &ScrollView::elastic)
        .Field("glide", &ScrollView::glide)
        .Field("onScrolled", &ScrollView::onScrolled)
        .State("velocity", &ScrollView::velocity)
        .State("horizontalPosition", &ScrollView::HorizontalPosition)
        .State("verticalPosition", &ScrollView::VerticalPosition)
        .Operation("SetHorizontalPosition", &ScrollView::SetHorizontalPosition)
        .Operation("SetVerticalPosition", &ScrollView::SetVerticalPosition);
}

void ScrollView::Validate(ContentCheck& check) const {
    check.Expect(glide >= 0 && glide < 1, "a scroll view's glide must be at least 0 and below 1");
    // Viewport() dereferences what it finds, so the parent is compared only once a window is known
    // to exist.
    if (check.Expect(viewport || Get<UiRect>(), "a scroll view needs a UiRect or a viewport") && content) {
        check.Expect(content->Owner().Parent() == &Viewport().Owner(),
                     "a scroll view's content must be a child of its viewport");
    }
}

UiRect& ScrollView::Viewport() const {
    return viewport ? *viewport : *Get<UiRect>();
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect travel = Travel();
    const Vec2 fromStart = travel.max - content->Owner().LocalPosition();
    // Where the content fits, the travel has no width or height, and dividing by it is avoided.
    return {travel.Width() > 0 ? fromStart.x / travel.Width() : 0,
            travel.Height() > 0 ? fromStart.y / travel.Height() : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    for (Axis axis : kAxes) {
        SetPositionAlong(axis, position.*axis);
    }
}

void ScrollView::SetPositionAlong(Axis axis, float position) {
    // Callers often set it right after filling the content.
    Layout::Refresh(content->Owner());
    const Rect travel = Travel();
    Vec2 place = content->Owner().LocalPosition();
    // Not clamped: with a travel from -50 to 150, 0.25 gives 100, and 1.1 gives -70, past the end.
    place.*axis = LerpUnclamped(travel.max.*axis, travel.min.*axis, position);
    content->Owner().SetLocalPosition(place);
    velocity.*axis = 0;
}

Rect ScrollView::Travel() const {
    const Rect window = Viewport().Area();
    const Vec2 size = content->Size() * content->Owner().LocalScale();
    const Vec2 pivot = content->Pivot();
    // For a window from 0 to 100 and content 300 wide with its pivot at 0.5, min is 100 - 150 =
    // -50 and max is 0 + 150 = 150. At max the left edges meet, at min the right ones.
    Rect travel{window.max - size * (Vec2::All(1) - pivot), window.min + size * pivot};
    for (Axis axis : kAxes) {
        // Content that fits rests with its pivot at the same fraction of the window.
        if (size.*axis <= window.Size().*axis) {
            travel.min.*axis = travel.max.*axis = window.At(pivot).*axis;
        }
    }
    return travel;
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (seconds > 0 && dragged_) {
        const Vec2 speed = (content->Owner().LocalPosition() - lastPlace_) / seconds;
        // The weight follows the frame time: at 60 frames a second, each frame takes in about a
        // third of the new speed.
        velocity = Lerp(velocity, speed, 1 - std::exp(-kSpeedMemoryRate * seconds));
    } else if (seconds > 0) {
        const Rect travel = Travel();
        for (Axis axis : kAxes) {
            Glide(axis, travel, seconds);
        }
    }
    lastPlace_ = content->Owner().LocalPosition();

    const Vec2 position = NormalizedPosition();
    // It starts empty, so the first update raises the event even if nothing moved. A move made by
    // a listener is reported in the next frame.
    if (std::exchange(reported_, position) != position) {
        onScrolled.Raise(position);
    }
}

void ScrollView::Glide(Axis axis, const Rect& travel, float seconds) {
    Vec2 place = content->Owner().LocalPosition();
    float& at = place.*axis;
    float& speed = velocity.*axis;
    // A locked axis loses its speed but is not sprung back, so it stays where code put it.
    if (!IsFree(axis)) {
        speed = 0;
    }
    const float nearest = Clamp(at, travel.min.*axis, travel.max.*axis);
    const float beyond = at - nearest;
    if (!IsFree(axis) || (beyond == 0 && speed == 0)) {
        return;
    }

    if (beyond == 0) {
        speed = Abs(speed) < kRestingSpeed ? 0 : speed * std::pow(glide, seconds);
        at += speed * seconds;
    } else if (Abs(beyond) < kRestingDistance && Abs(speed) < kRestingSpeed) {
        at = nearest;
        speed = 0;
    } else {
        // The spring's exact solution, so a long frame does not make it unstable. From rest 10
        // units out, after 1/16 second, drift is 10 and (10 + 10) / e, about 7.4, is left.
        const float decay = std::exp(-kSpringRate * seconds);
        const float drift = (speed + kSpringRate * beyond) * seconds;
        at = nearest + (beyond + drift) * decay;
        speed = (speed - kSpringRate * drift) * decay;
    }
    const float inside = Clamp(at, travel.min.*axis, travel.max.*axis);
    if (!elastic && at != inside) {
        at = inside;
        speed = 0;
    }
    content->Owner().SetLocalPosition(place);
}

void ScrollView::OnDisabled() {
    dragged_ = false;
    velocity = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragged_ = true;
    lastPlace_ = content->Owner().LocalPosition();
    // From where the pointer was a frame ago: no jump after a slow start, no travel lost after a quick one.
    PointerEvent before = event;
    before.position -= event.delta;
    // With the content at 50 and the pointer gone from 100 to 110, this is -50, and OnDrag then
    // wants 60.
    grip_ = lastPlace_ - before.PositionIn(Viewport().Owner());
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragged_) {
        return;
    }
    const Rect travel = Travel();
    const Vec2 wanted = event.PositionIn(Viewport().Owner()) + grip_;
    Vec2 place = content->Owner().LocalPosition();
    for (Axis axis : kAxes) {
        if (!IsFree(axis)) {
            continue;
        }
        const float inside = Clamp(wanted.*axis, travel.min.*axis, travel.max.*axis);
        // Worked out from the unresisted place each time, so the resistance does not pile up from
        // one event to the next.
        place.*axis = inside + (elastic ? Resisted(wanted.*axis - inside, Viewport().Size().*axis) : 0);
    }
    content->Owner().SetLocalPosition(place);
}

bool ScrollView::OnGrab() {
    // The content loses its speed either way; the answer tells only whether it had been moving
    // fast.
    return std::exchange(velocity, {}).Length() > kGrabSpeed;
}

void ScrollView::OnWheel(float notches) {
    if (dragged_ || (!horizontal && !vertical)) {
        return;
    }
    const Axis axis = vertical ? &Vec2::y : &Vec2::x;
    const Rect travel = Travel();
    Vec2 place = content->Owner().LocalPosition();
    // A positive notch moves the content down, towards showing its top end, or else right, towards
    // showing its left end.
    const float step = (vertical ? -notches : notches) * kUnitsPerNotch;
    place.*axis = Clamp(place.*axis + step, travel.min.*axis, travel.max.*axis);
    content->Owner().SetLocalPosition(place);
    velocity = {};
}

} // namespace wenla
