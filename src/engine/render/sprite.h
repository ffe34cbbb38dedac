/// A part of a texture, with the point that sits at its object's position.
#pragma once

#include "engine/render/texture.h"

namespace wenla {

class Sprite final : public Asset {
public:
    static constexpr float kPixelsPerUnit = 100;

    /// The rim, in pixels, that keeps its size when the sprite is stretched.
    struct Border {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    Ref<Texture> texture;
    PixelRect rect;
    /// In pixels from the bottom left of `rect`. It may lie outside.
    Vec2 pivot;
    float pixelsPerUnit = kPixelsPerUnit;
    Border border;
    /// Where the pivot lies in the sprite's drawing, in world units.
    Vec2 place;
    /// Polygons round what it paints, the largest first, in world units from the pivot.
    std::vector<std::vector<Vec2>> outline;

    /// Of a whole texture; the pivot is in fractions of its size. It lives for as long as a `Ref` points to
    /// it.
    static Ref<Sprite> Create(Ref<Texture> texture, Vec2 pivot = {0.5f, 0.5f},
                              float pixelsPerUnit = kPixelsPerUnit);

    /// In world units.
    Vec2 Size() const { return PixelSize() / pixelsPerUnit; }
    Vec2 PixelSize() const { return {static_cast<float>(rect.width), static_cast<float>(rect.height)}; }
    /// In world units from the pivot.
    Rect Bounds() const { return Rect::FromSize(-pivot / pixelsPerUnit, Size()); }
    /// `rect` in fractions of the texture.
    Rect Uv() const;
    bool HasBorder() const { return border.left + border.top + border.right + border.bottom > 0; }
    /// From world units about the pivot to pixels from the bottom left of `rect`.
    Vec2 ToPixel(Vec2 localPoint) const { return localPoint * pixelsPerUnit + pivot; }

    /// A copy of its own part of the texture.
    Bitmap ReadPixels() const;
    /// A sprite that looks the same but fills a texture of its own, which can be edited freely.
    Ref<Sprite> EditableCopy() const;

    std::optional<Vec2> Place() const override { return place; }
    std::vector<Vec2> Points() const override;
    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<Sprite>& type);
};

} // namespace wenla
