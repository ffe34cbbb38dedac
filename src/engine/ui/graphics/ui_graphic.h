/// The base of what is seen in the interface: images, textures and texts.
#pragma once

#include "engine/render/tinted.h"
#include "engine/ui/ui_element.h"

namespace wenla {

class UiGraphic : public UiElement, public Tinted {
public:
    Color color;
    /// Stops presses over its whole rectangle, however transparent it is.
    bool catchesPointer = true;
    /// How far beyond its rectangle it still catches them, for small things and small fingers.
    float reach = 0;

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }

    /// The size it would like, given whichever of its width and height is already settled.
    virtual std::optional<Vec2> NaturalSize(std::optional<float> width,
                                            std::optional<float> height) const = 0;

    bool Catches(Vec2 point, const Rect& area) const override;
    static void Describe(TypeTable<UiGraphic>& type);

protected:
    /// A picture's size, scaled to meet the width or height that is settled.
    static Vec2 ScaledTo(Vec2 size, std::optional<float> width, std::optional<float> height);
    /// The largest rectangle of a picture's proportions, centred in `area`.
    static Rect FittedIn(const Rect& area, Vec2 size);
};

} // namespace wenla
