/*
 * Creates sprites, works out their texture coordinates and outline, copies their pixels, and
 * describes them for content files. `rect`, `pivot` and `border` are in pixels, while `place` and
 * `outline` are in world units, so code that changes one kind must not mix it with the other. The
 * Codec specialisations store `rect` and `border` as lists of four numbers.
 */
#include "engine/render/sprite.h"

#include "engine/assets/assets.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"

namespace wenla {
namespace {

// Both readers index items 0 to 3 straight after this call, so the count has to be checked here.
// `meaning` tells the content's author which numbers belong in the list.
const std::vector<Value>& FourNumbers(const Value& value, std::string_view meaning) {
    if (value.Items().size() != 4) {
        value.Fail(Format("expected {0}", meaning));
    }
    return value.Items();
}

} // namespace

template <>
struct Codec<PixelRect> {
    static void Read(const Value& value, PixelRect& target, ReadContext&) {
        const std::vector<Value>& items = FourNumbers(value, "[x, y, width, height]");
        target = {items[0].AsInt(), items[1].AsInt(), items[2].AsInt(), items[3].AsInt()};
    }
    static Value Write(const PixelRect& source, WriteStyle) {
        return Value::List({source.x, source.y, source.width, source.height});
    }
};

template <>
struct Codec<Sprite::Border> {
    static void Read(const Value& value, Sprite::Border& target, ReadContext&) {
        const std::vector<Value>& items = FourNumbers(value, "[left, top, right, bottom]");
        target = {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), items[3].AsFloat()};
    }
    static Value Write(const Sprite::Border& source, WriteStyle) {
        return Value::List({source.left, source.top, source.right, source.bottom});
    }
};

// The pivot arrives as a fraction and is stored in pixels: (0.5, 0.5) of a 64 by 32 texture
// becomes (32, 16). `texture` must not be null.
Ref<Sprite> Sprite::Create(Ref<Texture> texture, Vec2 pivot, float pixelsPerUnit) {
    const Ref<Sprite> sprite = Assets::Create<Sprite>();
    sprite->rect = texture->Area();
    sprite->pivot = pivot * texture->Size();
    sprite->pixelsPerUnit = pixelsPerUnit;
    // Moved last, because the lines above still read the texture through it.
    sprite->texture = std::move(texture);
    return sprite;
}

// In a texture 64 wide, a rect at x = 16 with a width of 32 runs from 0.25 to 0.75.
Rect Sprite::Uv() const {
    const Vec2 corner{static_cast<float>(rect.x), static_cast<float>(rect.y)};
    return Rect::FromSize(corner / texture->Size(), PixelSize() / texture->Size());
}

Bitmap Sprite::ReadPixels() const {
    return texture->ReadArea(rect);
}

Ref<Sprite> Sprite::EditableCopy() const {
    const Ref<Sprite> copy = Create(Texture::Create(ReadPixels()), {}, pixelsPerUnit);
    // Replaces the pivot that Create worked out. It counts from the corner of `rect`, so the same
    // pixels hold although the copy's rect starts at the origin of a new texture.
    copy->pivot = pivot;
    copy->border = border;
    copy->place = place;
    copy->outline = outline;
    copy->SetName(Name());
    return copy;
}

// The first outline if there is one, otherwise the corners in order round the bounds, from the
// bottom left by way of the bottom right.
std::vector<Vec2> Sprite::Points() const {
    if (!outline.empty()) {
        return outline.front();
    }
    const Rect bounds = Bounds();
    return {bounds.min, bounds.At({1, 0}), bounds.max, bounds.At({0, 1})};
}

void Sprite::Validate(ContentCheck& check) const {
    check.Expect(pixelsPerUnit > 0, "pixelsPerUnit must be above 0");
    // The intersection equals `rect` only when nothing of it sticks out. Without a texture there
    // is nothing to compare with, and the check passes.
    check.Expect(!texture || rect.Intersection(texture->Area()) == rect,
                 "the sprite lies outside its texture");
    // Borders may meet but not overlap: 5 and 5 fit a sprite 10 pixels wide, 5 and 6 do not.
    check.Expect(border.left + border.right <= PixelSize().x && border.top + border.bottom <= PixelSize().y,
                 "the border is wider than the sprite");
}

void Sprite::Describe(TypeTable<Sprite>& type) {
    type.Required("texture", &Sprite::texture)
        .Required("rect", &Sprite::rect)
        .Field("pivot", &Sprite::pivot)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit)
        .Field("border", &Sprite::border)
        .Field("place", &Sprite::place)
        .Field("outline", &Sprite::outline);
}

} // namespace wenla
