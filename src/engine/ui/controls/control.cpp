/*
 * Animates how a control looks when it is pressed, selected or not interactable. The pointer
 * handlers record the press, `OnUpdate` moves the eased values towards the current state, and
 * `Affect` turns them into tint and scale while drawing.
 */
#include "engine/ui/controls/control.h"

#include "engine/audio/sound.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/clock.h"
#include "engine/types/type_table.h"
#include "engine/ui/ui_group.h"

namespace wenla {
namespace {

/// How far each side may move in, in interface units.
constexpr float kLongestSquash = 14;
constexpr float kDimSeconds = 0.12f;
constexpr float kHighlightSeconds = 0.15f;

// A spring that gives at once and comes back with one small bounce.
constexpr float kStiffness = 900;
// Below 2 * sqrt(900) = 60, the damping from which the spring would no longer overshoot.
constexpr float kDamping = 22;
constexpr float kLongestSpringStep = 1.f / 120;
constexpr float kAtRest = 0.005f;
/// So that even the quickest tap is seen.
constexpr float kDepthAtPress = 0.6f;

} // namespace

void Control::Describe(TypeTable<Control>& type) {
    type.Field("interactable", &Control::interactable)
        .Field("squash", &Control::squash)
        .Field("disabledTint", &Control::disabledTint)
        .Field("selectedTint", &Control::selectedTint)
        .Field("selectedScale", &Control::selectedScale)
        .Field("sound", &Control::sound)
        .State("pressed", &Control::pressed_)
        .State("selected", &Control::IsSelected)
        .Operation("SetInteractable", &Control::SetInteractable);
}

// One enabled group that is not interactable, on this object or anywhere above, is enough to
// block; an inner group cannot lift that.
bool Control::IsUsable() const {
    for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
        const Ref<UiGroup> group = object->Get<UiGroup>();
        if (group && group->IsEnabled() && !group->interactable) {
            return false;
        }
    }
    return interactable && IsRunning();
}

void Control::Select() {
    selected_ = this;
}

// The first usable control on the object itself is selected; parents are not searched. A null
// object, or one without a usable control, clears the selection.
void Control::SelectPressed(const SceneObject* object) {
    for (const Ref<Control>& control : object ? object->GetAll<Control>() : std::vector<Ref<Control>>()) {
        if (control->IsUsable()) {
            control->Select();
            return;
        }
    }
    ClearSelection();
}

void Control::Affect(UiView& view) const {
    // Views asked for other purposes than drawing keep the unsquashed size.
    if (!view.drawing) {
        return;
    }
    // Until the first update after enabling, the eased values are empty and the end state shows at
    // once, without a fade.
    const float highlight = highlight_.value_or(IsSelected() ? 1.f : 0.f);
    view.tint = view.tint * Lerp(Color::White(), disabledTint, dimming_.value_or(interactable ? 0.f : 1.f)) *
                Lerp(Color::White(), selectedTint, highlight);
    if (view.area.IsEmpty()) {
        return;
    }

    const float longerSide = Max(view.area.Width(), view.area.Height());
    // Limits the squash on large controls: with `squash` at 0.9, a side of 400 allows only 1 - 28
    // / 400 = 0.93. Unclamped, so the bounce below depth 0 can swell the control slightly.
    const float pressedScale = LerpUnclamped(1.f, Max(squash, 1 - 2 * kLongestSquash / longerSide), depth_);
    const float scale = pressedScale * Lerp(1.f, selectedScale, highlight);
    if (scale == 1) {
        return;
    }
    // The offset keeps the centre in place: at 50 with a scale of 0.9, 5 + 45 is 50 again.
    view.toScreen = view.toScreen * Affine::From(view.area.Center() * (1 - scale), 0, Vec2::All(scale));
}

void Control::OnPointerDown(const PointerEvent&) {
    pressed_ = IsUsable();
    if (pressed_) {
        // A second tap during the spring's return never makes it shallower.
        depth_ = Max(depth_, kDepthAtPress);
    }
}

void Control::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
}

// A press or fade cut short by disabling must not resume.
void Control::OnEnabled() {
    pressed_ = false;
    depth_ = depthSpeed_ = 0;
    dimming_.reset();
    highlight_.reset();
}

void Control::OnUpdate() {
    const float dimmed = interactable ? 0 : 1;
    dimming_ = MoveTowards(dimming_.value_or(dimmed), dimmed, Time::UnscaledDelta() / kDimSeconds);
    const float highlighted = IsSelected() ? 1 : 0;
    highlight_ =
        MoveTowards(highlight_.value_or(highlighted), highlighted, Time::UnscaledDelta() / kHighlightSeconds);

    const float target = pressed_ ? 1 : 0;
    // Long frames are split to keep the spring stable: 0.02 s runs as two full steps and a rest of
    // about 0.0033 s.
    for (float left = Time::UnscaledDelta(); left > 0; left -= kLongestSpringStep) {
        const float step = Min(left, kLongestSpringStep);
        depthSpeed_ += ((target - depth_) * kStiffness - depthSpeed_ * kDamping) * step;
        depth_ += depthSpeed_ * step;
        // It must come to a full stop, or the screen would be redrawn for ever.
        if (Abs(target - depth_) < kAtRest && Abs(depthSpeed_) < kAtRest * kDamping) {
            // An exact 0 lets `Affect` find a scale of 1 and leave the transform alone.
            depth_ = target;
            depthSpeed_ = 0;
            break;
        }
    }
}

void Control::PlaySound() const {
    if (sound) {
        Sound::Play(*sound);
    }
}

} // namespace wenla
