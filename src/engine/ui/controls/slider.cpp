/*
 * Turns a pointer position along a track into a number between min and max, and draws that number
 * back as a handle position and a fill. Presses and drags end in SetValue, as changes by code do;
 * it clamps, redraws and then raises onChanged. ShowValue also runs in the late update, so the
 * picture follows changes to the track or the limits.
 */
#include "engine/ui/controls/slider.h"

#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/ui_rect.h"

namespace wenla {
namespace {

bool IsUpright(const Rect& track) {
    return track.Height() > track.Width();
}

} // namespace

void Slider::Describe(TypeTable<Slider>& type) {
    type.Base<Control>()
        .Field("min", &Slider::min)
        .Field("max", &Slider::max)
        .Field("value", &Slider::value_)
        .Field("handle", &Slider::handle)
        .Field("fillImage", &Slider::fillImage)
        .Field("onChanged", &Slider::onChanged)
        .Operation("SetValue", &Slider::SetValue);
}

void Slider::Validate(ContentCheck& check) const {
    check.Expect(min < max, "a slider's min must be below its max");
    check.Expect(value_ >= min && value_ <= max, "a slider's value must lie between its min and max");
    // If the handle were the slider's own object, the whole slider would move along its parent.
    check.Expect(!handle || (handle != &Owner() && handle->IsWithin(Owner())),
                 "a slider's handle must be below it");
}

void Slider::SetValue(float value) {
    value = Clamp(value, min, max);
    if (std::exchange(value_, value) == value) {
        return;
    }
    ShowValue();
    onChanged.Raise(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    const bool onHandle = handle && event.over && event.over->IsWithin(*handle);
    grip_ = onHandle ? handle->LocalPosition() - event.PositionIn(Track()) : Vec2{};
    // Taking the handle leaves the value alone until a drag; a press elsewhere brings the handle
    // to the pointer at once.
    if (!onHandle) {
        OnDrag(event);
    }
}

void Slider::OnPointerUp(const PointerEvent& event) {
    if (IsPressed()) {
        PlaySound();
    }
    Control::OnPointerUp(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsUsable()) {
        return;
    }
    const Rect track = UiRect::AreaOf(Track());
    const Vec2 point = event.PositionIn(Track()) + grip_;
    const float fraction = IsUpright(track) ? InverseLerp(track.min.y, track.max.y, point.y)
                                            : InverseLerp(track.min.x, track.max.x, point.x);
    // On a track from 0 to 200 with limits 0 and 10, a point at 50 gives 0.25 and so 2.5.
    SetValue(Lerp(min, max, fraction));
}

const SceneObject& Slider::Track() const {
    return handle && handle->Parent() ? *handle->Parent() : Owner();
}

void Slider::ShowValue() const {
    const float fraction = InverseLerp(min, max, value_);
    if (fillImage) {
        fillImage->fill = fraction;
    }
    if (handle) {
        const Rect track = UiRect::AreaOf(Track());
        const Vec2 along = track.At(Vec2::All(fraction));
        const Vec2 position = handle->LocalPosition();
        // The coordinate across the track is kept, so the handle may sit off its middle line.
        handle->SetLocalPosition(IsUpright(track) ? position.WithY(along.y) : position.WithX(along.x));
    }
}

} // namespace wenla
