/// The base of buttons, toggles, sliders and text fields: it can be switched off, it feels pressed, and one
/// of them at a time is the interface's current selection.
#pragma once

#include "engine/ui/pointer/pointer_handlers.h"
#include "engine/ui/ui_element.h"

namespace wenla {

class SoundClip;

/// It is pressed through the graphics on and below its object. Its squash, its dimming and its highlight are
/// only drawn: they change no scale or colour, so they never fight a tween.
///
/// A press on a usable control selects it, and any other press clears the selection; code can select one
/// too. The selection is only a mark: it is no press, and it outlives a control switched off.
class Control : public UiElement, public IPressHandler {
public:
    /// When false it dims, and swallows presses without acting on them.
    bool interactable = true;
    /// The scale that a press gives it; 1 for none. Large controls give way less.
    float squash = 0.9f;
    Color disabledTint{0.95f, 0.93f, 1, 0.5f};
    /// How it is drawn while it is the current selection: tinted, and grown about its middle. White and 1,
    /// as unless told, draw no highlight.
    Color selectedTint = Color::White();
    float selectedScale = 1;
    /// Played when the player uses it.
    Ref<SoundClip> sound;

    /// Running and interactable, in no group that is not.
    bool IsUsable() const;
    bool IsPressed() const { return pressed_; }
    void SetInteractable(bool value) { interactable = value; }

    /// The interface's current selection; none when nothing is selected or it has been destroyed.
    static Ref<Control> Selected() { return selected_; }
    /// Makes it the current selection, in place of any other.
    void Select();
    /// Leaves nothing selected.
    static void ClearSelection() { selected_ = nullptr; }
    bool IsSelected() const { return selected_.Get() == this; }
    /// What a press on `object` does to the selection: the usable control that takes the press there is
    /// selected, and anything else clears it.
    static void SelectPressed(const SceneObject* object);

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
    // 1 when fully highlighted; none until its first update, as the dimming.
    std::optional<float> highlight_;

    static inline Ref<Control> selected_;
};

} // namespace wenla
