/*
 * Places a sprite at its object, mirrored or stretched about the pivot, and picks the tint and
 * shading for it. Corners gives the signed placement, which AddQuads passes on as it is and
 * LocalBounds puts in order.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/pipeline/draw_list.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"

namespace wenla {

// AddQuads divides by 1 - lightMultiplier, so 1 itself is ruled out.
void ColorShift::Validate(ContentCheck& check) const {
    check.Expect(lightMultiplier >= 0 && lightMultiplier < 1, "lightMultiplier must be from 0 to below 1");
}

void ColorShift::Describe(TypeTable<ColorShift>& type) {
    type.Field("lightMultiplier", &ColorShift::lightMultiplier);
}

// A sprite from -1 to 1, flipped and sized to 6 units, is stretched by -3, so its `min.x` is 3 and
// its `max.x` is -3.
Rect SpriteRenderer::Corners() const {
    const Vec2 mirror{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    const Vec2 stretch = size ? mirror * *size / sprite->Size() : mirror;
    const Rect bounds = sprite->Bounds();
    return {bounds.min * stretch, bounds.max * stretch};
}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) {
        return {};
    }
    const Rect corners = Corners();
    // Growing from one corner to the other sorts the sides that a flip has swapped.
    return Rect{corners.min, corners.min}.Including(corners.max);
}

void SpriteRenderer::AddQuads(DrawList& list, const DrawView&) const {
    if (!sprite) {
        return;
    }
    Paint paint{.glow = glow};
    Color tint = color;
    if (colorShift) {
        // A multiplier of 0.2 gives a gain of 1.25, so a value of 0.8 leaves the drawing
        // unchanged.
        paint.gain = 1 / (1 - colorShift->lightMultiplier);
        // Most garments are worn as drawn, and can share a batch with everything else.
        if (Repeat(color.r, 1) == 0 && color.g == 1 && Approximately(color.b * paint.gain, 1)) {
            // The colour holds hue, saturation and value here, so it cannot serve as an ordinary
            // tint; only its alpha carries over.
            tint = Color::White().WithAlpha(color.a);
        } else {
            paint.shading = Shading::ColorShift;
        }
    }
    list.AddSliced(*sprite, Corners(), size ? 1 : 0, tint, paint);
}

void SpriteRenderer::Describe(TypeTable<SpriteRenderer>& type) {
    type.Base<MaskableRenderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("size", &SpriteRenderer::size)
        .Field("colorShift", &SpriteRenderer::colorShift);
}

} // namespace wenla
