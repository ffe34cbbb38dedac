/// Darkens the screen behind a window, in step with the window's growing and shrinking.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class UiImage;

class WindowDimmer final : public Component {
public:
    /// The part of the window that is scaled.
    Ref<SceneObject> panel;
    /// Of its image, while the window is wholly there.
    float opacity = 0.6f;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<WindowDimmer>& type);

private:
    void OnEnabled() override { OnLateUpdate(); }
    void OnLateUpdate() override;
    /// 0 to 1: how far a window given after this one on its canvas is open, when that one dims the screen.
    /// Over a window that stays open the screen is dimmed once, not twice.
    float CoveredInFront() const;
    float OwnShare() const;
};

} // namespace wenla
