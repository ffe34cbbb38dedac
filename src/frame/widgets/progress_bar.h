/// Shows a value as a scaled bar, with a number beside it.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class UiText;

class ProgressBar final : public Component {
public:
    /// What is scaled.
    Ref<SceneObject> stamina;
    // Either may be left out.
    Ref<UiText> textWorld;
    Ref<UiText> textCanvas;
    Vec2 emptyStaminaScale{1, 1};
    Vec2 fullStaminaScale{1, 1};

    /// `value` is clamped to 0..1.
    void SetValue(float value, int labelValue);
    /// Over that many seconds, alongside any earlier change that is still running.
    void SetValue(float value, int labelValue, float time);

    static void Describe(TypeTable<ProgressBar>& type);

private:
    Vec2 ScaleFor(float value) const { return Lerp(emptyStaminaScale, fullStaminaScale, value); }
    void ShowNumber(int number);

    int currentValue_ = 0;
};

} // namespace wenla
