/// Chooses a number by a handle that is dragged along a track.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/controls/control.h"

namespace wenla {

class UiImage;

/// The track is the rectangle of the handle's parent, or else its own; one that is taller than wide runs
/// upwards.
class Slider final : public Control, public IDragHandler {
public:
    float min = 0;
    float max = 1;
    /// Either may be none.
    Ref<SceneObject> handle;
    Ref<UiImage> fillImage;
    /// For changes made by code too.
    Event<float> onChanged;

    Slider() { squash = 1; }

    float GetValue() const { return value_; }
    /// Clamped.
    void SetValue(float value);

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<Slider>& type);

private:
    void OnLateUpdate() override { ShowValue(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    const SceneObject& Track() const;
    void ShowValue() const;

    float value_ = 0;
    // From the pointer to the handle that it took, which should not jump under the finger.
    Vec2 grip_;
};

} // namespace wenla
