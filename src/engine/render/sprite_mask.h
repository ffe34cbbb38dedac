/// Lets other sprites and lines show only inside a sprite's shape, or only outside it.
#pragma once

#include "engine/core/enums.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/render/tinted.h"

namespace wenla {

/// Draws nothing itself, and affects only the renderers that use it. While it is disabled or inactive it
/// covers nothing: what shows inside it vanishes, and what shows outside it is whole.
class SpriteMask final : public Component {
public:
    Ref<Sprite> sprite;
    /// The alpha from which the sprite counts as solid.
    float cutoff = 0.2f;
    /// 0 is a hard edge. At 1 the fade about the cut-off is as wide as it can be, so that with a cut-off of
    /// 0.5 the mask follows its sprite's alpha exactly.
    float softness = 1;

    /// The pixel of its sprite that lies at a point of the world; it may be outside the sprite.
    Vec2 PixelAt(Vec2 worldPoint) const { return sprite->ToPixel(Owner().ToLocal(worldPoint)); }

    static void Describe(TypeTable<SpriteMask>& type);
};

WENLA_ENUM(Masking, None, Inside, Outside)

/// What sprites and lines share: a colour, and a mask.
class MaskableRenderer : public Drawable, public Tinted {
public:
    Color color;
    /// 0 covers what is behind; 1 only adds light to it.
    float glow = 0;
    Masking masking = Masking::None;
    /// Without one, the nearest mask on this object or above it.
    Ref<SpriteMask> mask;

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }

    static void Describe(TypeTable<MaskableRenderer>& type);

protected:
    virtual void AddQuads(DrawList& list, const DrawView& view) const = 0;

private:
    void OnDraw(DrawList& list, const DrawView& view) final;
};

} // namespace wenla
