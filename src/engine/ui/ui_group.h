/// Two components that act on an interface object together with everything below it.
#pragma once

#include "engine/render/tinted.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_element.h"

namespace wenla {

/// Fades or tints it, or takes it out of the player's reach.
class UiGroup final : public UiElement, public Tinted {
public:
    /// Multiplies every colour below.
    Color color;
    /// When false, the controls below refuse presses but still block them.
    bool interactable = true;
    /// When false, presses pass through everything below.
    bool catchesPointer = true;

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }

    void Affect(UiView& view) const override;
    static void Describe(TypeTable<UiGroup>& type);
};

/// Hides what reaches beyond its rectangle, from the eye and from the pointer.
class UiClip final : public UiElement {
public:
    Margins margin;

    void Affect(UiView& view) const override;
    static void Describe(TypeTable<UiClip>& type);
};

} // namespace wenla
