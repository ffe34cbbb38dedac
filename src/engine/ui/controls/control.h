/// The base of buttons, toggles, sliders and text fields: it can be switched off, and it feels pressed.
#pragma once

#include "engine/ui/pointer/pointer_handlers.h"
#include "engine/ui/ui_element.h"

namespace wenla {

class SoundClip;

/// It is pressed through the graphics on and below its object. Its squash and its dimming are only drawn:
/// they change no scale or colour, so they never fight a tween.
class Control : public UiElement, public IPressHandler {
public:
    /// When false it dims, and swallows presses without acting on them.
    bool interactable = true;
    /// The scale that a press gives it; 1 for none. Large controls give way less.
    float squash = 0.9f;
    Color disabledTint{0.95f, 0.93f, 1, 0.5f};
    /// Played when the player uses it.
    Ref<SoundClip> sound;

    /// Running and interactable, in no group that is not.
    bool IsUsable() const;
    bool IsPressed() const { return pressed_; }
    void SetInteractable(bool value) { interactable = value; }

    void Affect(UiView& view) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    static void Describe(TypeTable<Control>& type);

protected:
    void OnEnabled() override;
    void OnUpdate() override;
    void PlaySound() const;

private:
    bool pressed_ = false;
    // 1 when fully squashed; it overshoots below 0 as it springs back.
    float depth_ = 0;
    float depthSpeed_ = 0;
    // None until its first update, so that it appears as it is, without a fade.
    std::optional<float> dimming_;
};

} // namespace wenla
