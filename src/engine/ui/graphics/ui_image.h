/// Shows a sprite, or a plain colour, over its object's rectangle.
#pragma once

#include "engine/core/enums.h"
#include "engine/ui/graphics/ui_graphic.h"

namespace wenla {

class Sprite;

/// Where a fill starts. `Clockwise` sweeps round from the top.
WENLA_ENUM(FillFrom, Left, Right, Bottom, Top, Clockwise)

/// One drawing pixel is one interface unit. A sprite with a border is sliced, unless its aspect is kept.
class UiImage final : public UiGraphic {
public:
    Ref<Sprite> sprite;
    /// Fits the sprite inside the rectangle, undistorted. Such an image shows nothing without a sprite.
    bool keepAspect = false;
    float borderScale = 1;
    /// How much of it shows, from 0 to 1. A sliced sprite keeps its rounded end.
    float fill = 1;
    FillFrom fillFrom = FillFrom::Left;

    /// Where the sprite lies about its own pivot, in interface units. Throws without one.
    Rect SpriteArea() const;
    /// The part of its rectangle that the whole picture takes.
    Rect PictureArea() const { return PictureIn(Area()); }

    std::optional<Vec2> NaturalSize(std::optional<float> width, std::optional<float> height) const override;
    void Draw(DrawList& list, const UiView& view) const override;
    static void Describe(TypeTable<UiImage>& type);

private:
    bool IsSliced() const;
    Rect PictureIn(const Rect& area) const;
    void DrawPart(DrawList& list, const Rect& area, Color tint) const;
    void DrawSlicedPart(DrawList& list, const Rect& area, Color tint) const;
};

} // namespace wenla
