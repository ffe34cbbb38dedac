/// Shows a sprite at its object.
#pragma once

#include "engine/render/sprite_mask.h"

namespace wenla {

/// Makes a renderer read its colour as (hue turn, saturation, value, alpha). White changes nothing.
class ColorShift final : public Asset {
public:
    /// Leaves room to brighten: the drawing is unchanged at a value of 1 - lightMultiplier.
    float lightMultiplier = 0;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<ColorShift>& type);
};

class SpriteRenderer final : public MaskableRenderer {
public:
    Ref<Sprite> sprite;
    /// Mirrors about the pivot, leaving children and colliders alone.
    bool flipX = false;
    bool flipY = false;
    /// Stretches the sprite to this many units, keeping its border.
    std::optional<Vec2> size;
    Ref<ColorShift> colorShift;

    /// In its object's space; a point without a sprite.
    Rect LocalBounds() const;
    /// Upright, in the world.
    Rect Bounds() const { return Owner().WorldMatrix().Apply(LocalBounds()); }
    std::optional<Rect> WorldBounds() const override { return Bounds(); }

    static void Describe(TypeTable<SpriteRenderer>& type);

private:
    void AddQuads(DrawList& list, const DrawView& view) const override;
    /// Where the sprite's bottom left and top right corners go, so `min` is the larger when flipped.
    Rect Corners() const;
};

} // namespace wenla
