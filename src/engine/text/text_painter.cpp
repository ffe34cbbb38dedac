/*
 * Draws a laid out text as layers from back to front: shadow, outline, letters, then icons. Each
 * of the first three is a coat over all the letters, so no letter's outline can cover its
 * neighbour. The coats draw the same distance fields and differ in colour, offset, and how far out
 * and how softly the edge lies. Those lengths are in ems and become alpha values just before
 * drawing.
 */
#include "engine/text/text_painter.h"

#include "engine/render/pipeline/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/text/font.h"
#include "engine/text/glyph_field.h"
#include "engine/text/text_layout.h"

#include <cmath>

namespace wenla {
namespace {

constexpr float kAlphaOnOutline = GlyphField::kOnOutline / 255.f;
// The alpha lost per em away from the outline: 0.502 over 12 texels, which are 0.1875 em, makes
// about 2.68.
constexpr float kAlphaPerEm = kAlphaOnOutline * GlyphField::kTexelsPerEm / GlyphField::kReach;
constexpr float kShadowBlur = 0.04f;

/// One coat over all the letters. Lengths are in ems.
struct Coat {
    Color color;
    bool takesMarkup = false;
    float grow = 0;
    float blur = 0;
    Vec2 offset{};
};

Paint PaintFor(const Font::Glyph& glyph, const Coat& coat, float pixelsPerEm) {
    // The span of alpha over which the edge fades, at least one pixel wide. At 100 pixels per em
    // without blur it is about 0.027; a `grow` of 0.05 then lowers the edge from 0.502 to about
    // 0.368. `pixelsPerEm` must be above 0.
    const float fade = Max(1 / pixelsPerEm, coat.blur) * kAlphaPerEm;
    Paint paint;
    paint.texture = glyph.texture.Get();
    paint.shading = Shading::DistanceField;
    // Distances survive shrinking as they are; a halved copy would only cost memory and batches.
    paint.density = 1;
    paint.sharpness = 1 / fade;
    // The fade must end within the field, or the glyph's whole cell would show.
    paint.edge = Max(kAlphaOnOutline - coat.grow * kAlphaPerEm, fade / 2);
    return paint;
}

void PaintCoat(DrawList& list, const TextLayout& layout, Font& font, const Coat& coat, Color tint,
               float scale) {
    if (coat.color.a <= 0) {
        return;
    }
    for (const PlacedCharacter& placed : layout.characters) {
        const StyledCharacter& character = placed.character;
        if (character.icon != StyledCharacter::kNoIcon || character.code <= U' ') {
            continue;
        }
        const Font::Glyph& glyph = font.GlyphOf(character.code);
        if (!glyph.texture) {
            continue;
        }

        const bool marked = coat.takesMarkup && character.color;
        // A tag's colour is faded by the coat's alpha too, so marked letters vanish along with the
        // rest.
        const Color color =
            marked ? character.color->WithAlpha(character.color->a * coat.color.a) : coat.color;
        const Vec2 pen = placed.pen + coat.offset * placed.size;
        list.AddRect(PaintFor(glyph, coat, placed.size * scale),
                     {pen + glyph.area.min * placed.size, pen + glyph.area.max * placed.size}, glyph.uv,
                     color * tint);
    }
}

void PaintIcons(DrawList& list, const TextLayout& layout, const std::vector<Ref<Sprite>>& icons, Color tint) {
    for (const PlacedCharacter& placed : layout.characters) {
        if (placed.character.icon == StyledCharacter::kNoIcon) {
            continue;
        }
        const float margin = TextLayout::kIconMargin * placed.size;
        // The advance holds a margin on both sides, and taking them off restores the icon's
        // proportions. At size 50 and aspect 2 it is 115, which leaves 110 by 55.
        const Rect area =
            Rect::FromSize(placed.pen + Vec2{margin, -TextLayout::kIconDrop * placed.size},
                           {placed.advance - 2 * margin, TextLayout::kIconHeight * placed.size});
        list.AddSprite(*icons.at(static_cast<size_t>(placed.character.icon)), area, tint);
    }
}

} // namespace

void PaintText(DrawList& list, const Affine& toTarget, const TextLayout& layout, Font& font,
               const std::vector<Ref<Sprite>>& icons, const TextLook& look) {
    // The mean scale of both axes. A mirroring transform has a negative determinant, hence the
    // `Abs`.
    const float scale = std::sqrt(Abs(toTarget.Determinant()));
    // `PaintFor` divides by the size in pixels, so nothing may pass here with 0.
    if (scale * layout.size <= 0) {
        return;
    }
    list.SetTransform(toTarget);

    // What lies under the letters fades faster than they do, or it would show through them.
    const float opacity = look.color.a * look.tint.a;
    // At an opacity of 0.5 the shadow and outline get 0.25.
    const Color underTint = look.tint.WithAlpha(opacity * opacity);
    // The shadow grows with a visible outline, so it is cast by the outlined shape and not by the
    // bare letter.
    const float grow = look.weight + (look.outlineColor.a > 0 ? look.outlineWidth : 0);
    PaintCoat(list, layout, font,
              {.color = look.shadowColor, .grow = grow, .blur = kShadowBlur, .offset = look.shadowOffset},
              underTint, scale);
    PaintCoat(list, layout, font, {.color = look.outlineColor, .grow = grow}, underTint, scale);
    PaintCoat(list, layout, font, {.color = look.color, .takesMarkup = true, .grow = look.weight}, look.tint,
              scale);
    PaintIcons(list, layout, icons, look.tint.WithAlpha(opacity));
}

} // namespace wenla
