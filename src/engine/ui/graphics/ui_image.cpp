/*
 * Turns an image's settings into draw list calls. Draw rejects what cannot show, fits the picture
 * into the view's area and then picks one of three paths: nine-slice, whole sprite, or a cut-out
 * part. Both partial paths take their cut from StraightFill, in fractions from 0 to 1 with y up,
 * and map it onto real rectangles with PartOf. The sweep round the centre has its own geometry in
 * DrawPart.
 */
#include "engine/ui/graphics/ui_image.h"

#include "engine/render/pipeline/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/types/type_table.h"

namespace wenla {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};
/// A sweep meets a corner or the middle of a side every eighth of a turn.
constexpr float kDegreesPerSlice = 45;

/// In fractions of the picture.
Rect StraightFill(FillFrom from, float fill) {
    switch (from) {
    case FillFrom::Left:
        return {{0, 0}, {fill, 1}};
    case FillFrom::Right:
        return {{1 - fill, 0}, {1, 1}};
    case FillFrom::Bottom:
        return {{0, 0}, {1, fill}};
    case FillFrom::Top:
        return {{0, 1 - fill}, {1, 1}};
    case FillFrom::Clockwise:
        break;
    }
    // A sweep has no straight cut, so it gets the whole picture; DrawPart and DrawSlicedPart rely
    // on this when a clockwise fill is full.
    return kWhole;
}

Rect PartOf(const Rect& whole, const Rect& fractions) {
    return {whole.At(fractions.min), whole.At(fractions.max)};
}

/// Where the hand of a clock meets the picture's rim, in fractions of the picture.
Vec2 RimAt(float degreesFromTop) {
    const Vec2 hand = Vec2{0, 1}.Rotated(-degreesFromTop);
    // Dividing by the longer component pushes the hand out to the square's edge: at 45 degrees
    // (0.71, 0.71) becomes (0.5, 0.5), which is the corner (1, 1).
    return kWhole.Center() + hand / (2 * Max(Abs(hand.x), Abs(hand.y)));
}

} // namespace

void UiImage::Describe(TypeTable<UiImage>& type) {
    type.Base<UiGraphic>()
        .Field("sprite", &UiImage::sprite)
        .Field("keepAspect", &UiImage::keepAspect)
        .Field("borderScale", &UiImage::borderScale)
        .Field("fill", &UiImage::fill)
        .Field("fillFrom", &UiImage::fillFrom);
}

Rect UiImage::SpriteArea() const {
    const Rect bounds = sprite->Bounds();
    return {bounds.min * Sprite::kPixelsPerUnit, bounds.max * Sprite::kPixelsPerUnit};
}

std::optional<Vec2> UiImage::NaturalSize(std::optional<float> width, std::optional<float> height) const {
    if (!sprite) {
        return std::nullopt;
    }
    return IsSliced() ? SpriteArea().Size() : ScaledTo(SpriteArea().Size(), width, height);
}

void UiImage::Draw(DrawList& list, const UiView& view) const {
    // Written as a negation so that a fill that is not a number is refused too.
    if (!(fill > 0) || view.area.IsEmpty() || (keepAspect && !sprite)) {
        return;
    }
    const Rect area = PictureIn(view.area);
    const Color tint = color * view.tint;
    // A partial sweep cannot be sliced, so it falls through to DrawPart even when the sprite has a
    // border.
    if (IsSliced() && (fill >= 1 || fillFrom != FillFrom::Clockwise)) {
        DrawSlicedPart(list, area, tint);
    } else if (sprite && fill >= 1) {
        list.AddSprite(*sprite, area, tint);
    } else {
        DrawPart(list, area, tint);
    }
}

bool UiImage::IsSliced() const {
    return sprite && sprite->HasBorder() && !keepAspect;
}

Rect UiImage::PictureIn(const Rect& area) const {
    return keepAspect && sprite ? FittedIn(area, sprite->Size()) : area;
}

void UiImage::DrawPart(DrawList& list, const Rect& area, Color tint) const {
    Paint paint;
    paint.texture = sprite ? sprite->texture.Get() : nullptr;
    const Rect uv = sprite ? sprite->Uv() : kWhole;
    if (fillFrom != FillFrom::Clockwise || fill >= 1) {
        const Rect part = StraightFill(fillFrom, Min(fill, 1.f));
        // Cutting the area and the texture by the same fractions crops the picture instead of
        // squeezing it.
        list.AddRect(paint, PartOf(area, part), PartOf(uv, part), tint);
        return;
    }
    const auto corner = [&](Vec2 fraction) { return Corner{area.At(fraction), uv.At(fraction), tint}; };
    const float sweep = fill * 360;
    // A fill of 0.3 sweeps 108 degrees in slices 0-45, 45-90 and 90-108. No slice crosses a
    // corner, so its outer edge is straight.
    for (float from = 0; from < sweep; from += kDegreesPerSlice) {
        const Corner end = corner(RimAt(Min(from + kDegreesPerSlice, sweep)));
        // The end corner is given twice, which folds the quad into a triangle.
        list.Add(paint, {corner(kWhole.Center()), corner(RimAt(from)), end, end});
    }
}

void UiImage::DrawSlicedPart(DrawList& list, const Rect& area, Color tint) const {
    Rect part = PartOf(area, StraightFill(fillFrom, Min(fill, 1.f)));
    // Too short for its borders, it shrinks both ways: a bar starts as a dot rather than as a splinter.
    const Sprite::Border& border = sprite->border;
    const float unitsPerPixel = borderScale * Sprite::kPixelsPerUnit / sprite->pixelsPerUnit;
    const Vec2 borders = Vec2{border.left + border.right, border.top + border.bottom} * unitsPerPixel;
    // The share of the borders that fits, at most 1; a side without borders sets no limit.
    const auto room = [&](const Rect& rect) {
        return Min(borders.x > 0 ? Min(rect.Width() / borders.x, 1.f) : 1,
                   borders.y > 0 ? Min(rect.Height() / borders.y, 1.f) : 1);
    };
    // With borders of 40 by 40 in an area of 200 by 40, a fill of 0.1 from the left is 20 by 40.
    // Its room is 0.5, so it shrinks to 20 by 20. Dividing by the area's own room keeps an area
    // that is already too small from shrinking twice.
    const float shrink = room(part) / room(area);
    const bool sideways = fillFrom == FillFrom::Left || fillFrom == FillFrom::Right;
    const float rounding = room(part);
    part = Rect::Around(part.Center(), part.Size() * (sideways ? Vec2{1, shrink} : Vec2{shrink, 1}));
    list.AddSliced(*sprite, part, borderScale * rounding * Sprite::kPixelsPerUnit, tint);
}

} // namespace wenla
