/// Lets the player drag a large content about behind a smaller window; it glides on, and springs back.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "engine/ui/ui_element.h"

namespace wenla {

class UiRect;

/// It catches drags over its whole rectangle. A `UiClip` on the viewport hides what lies outside.
/// The content's own position is all the state there is, so code may move it directly.
class ScrollView final : public UiElement, public IDragHandler, public IScrollHandler {
public:
    Ref<UiRect> content;
    /// The window; its own rectangle when not set.
    Ref<UiRect> viewport;
    /// The ways in which the player may move it. Code may move it either way.
    bool horizontal = false;
    bool vertical = false;
    /// Whether it can be pulled past its ends.
    bool elastic = true;
    /// The part of its speed that is left after a second of gliding.
    float glide = 0.135f;
    /// Of the content, in interface units a second.
    Vec2 velocity;
    /// With the normalised position, at most once a frame, whatever moved it.
    Event<Vec2> onScrolled;

    UiRect& Viewport() const;

    /// (0, 0) shows the content's left and bottom ends, (1, 1) its right and top ends; 0 where it all fits.
    /// It can be set while disabled or inactive. Setting it stops the glide.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalPosition() const { return NormalizedPosition().x; }
    float VerticalPosition() const { return NormalizedPosition().y; }
    void SetHorizontalPosition(float position) { SetPositionAlong(&Vec2::x, position); }
    void SetVerticalPosition(float position) { SetPositionAlong(&Vec2::y, position); }
    bool IsDragged() const { return dragged_; }

    bool Catches(Vec2 point, const Rect& area) const override { return area.Contains(point); }
    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<ScrollView>& type);

private:
    using Axis = float Vec2::*;

    void OnLateUpdate() override;
    void OnDisabled() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragged_ = false; }
    bool OnGrab() override;
    void OnWheel(float notches) override;

    bool IsFree(Axis axis) const { return axis == &Vec2::x ? horizontal : vertical; }
    /// The local positions that the content may rest at.
    Rect Travel() const;
    void SetPositionAlong(Axis axis, float position);
    void Glide(Axis axis, const Rect& travel, float seconds);

    bool dragged_ = false;
    /// From the pointer to the content, as it would lie if the ends did not resist.
    Vec2 grip_;
    Vec2 lastPlace_;
    std::optional<Vec2> reported_;
};

} // namespace wenla
