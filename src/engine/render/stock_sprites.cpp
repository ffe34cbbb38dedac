#include "engine/render/stock_sprites.h"

#include "engine/core/per_run.h"
#include "engine/render/pipeline/texture_data.h"

#include <cmath>

namespace wenla {
namespace {

// Shapes are described in the square from (-1, -1) to (1, 1), and reach its sides.
constexpr int kSide = 64;
constexpr int kGap = 8;
constexpr float kPixel = 2.0f / kSide;

/// The alpha of a pixel whose centre lies that far outside an outline.
float Inside(float distance) {
    return Clamp01(0.5f - distance / kPixel);
}

float Disc(Vec2 p) {
    return Inside(p.Length() - 1);
}

float Glow(Vec2 p) {
    const float falloff = Clamp01(1 - p.SquaredLength());
    return falloff * falloff * falloff;
}

/// Four hollow-sided rays in a faint halo.
float Sparkle(Vec2 p) {
    constexpr float kHollowness = 0.56f;
    constexpr float kHalo = 0.35f;
    const float reach = std::pow(Abs(p.x), kHollowness) + std::pow(Abs(p.y), kHollowness);
    return Max(Inside((reach - 1) / 2), kHalo * Glow(p));
}

float DistanceToSegment(Vec2 p, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return Distance(p, Lerp(from, to, Dot(p - from, along) / along.SquaredLength()));
}

/// Five plump points.
float Star(Vec2 p) {
    constexpr float kHalfPoint = 36;
    constexpr float kRounding = 0.14f;
    // Folded into half of one point, laid along the x axis.
    const Vec2 folded = Vec2::FromAngle(PingPong(p.Angle() - 90, kHalfPoint)) * p.Length();
    const Vec2 tip{1 - kRounding, 0};
    const Vec2 notch = Vec2::FromAngle(kHalfPoint) * 0.4f;
    return Inside(DistanceToSegment(folded, tip, notch) * Sign(Cross(folded - tip, notch - tip)) - kRounding);
}

/// Two lobes, each a capsule from its centre towards the tip, cut off at the middle line.
float Heart(Vec2 p) {
    constexpr Vec2 kLobe{0.44f, 0.34f};
    constexpr float kRadius = 0.55f;
    return Inside(DistanceToSegment({Abs(p.x), p.y}, kLobe, kLobe - Vec2{1, 1}) - kRadius);
}

/// Clear in the middle and bright at the rim, with a glint at the upper left.
float Bubble(Vec2 p) {
    const float film = 0.14f + 0.8f * std::pow(p.Length(), 8.0f);
    const float glint = Inside(Distance(p, {-0.38f, 0.42f}) - 0.17f);
    return Clamp01(Max(film, glint)) * Disc(p);
}

float Square(Vec2 p) {
    constexpr float kRounding = 0.25f;
    return Inside(Vec2{Max(Abs(p.x) - 1 + kRounding, 0.0f), Max(Abs(p.y) - 1 + kRounding, 0.0f)}.Length() -
                  kRounding);
}

/// One period of a dashed line, which is drawn `kDashLength` widths long.
float Dash(Vec2 p) {
    constexpr float kHalfStraight = 0.9f;
    return Inside(DistanceToSegment({p.x * kDashLength, p.y}, {-kHalfStraight, 0}, {kHalfStraight, 0}) - 1);
}

/// In the order of StockShape.
constexpr float (*kShapes[])(Vec2) = {Disc, Glow, Sparkle, Star, Heart, Bubble, Square, Dash};
constexpr int kShapeCount = std::size(kShapes);
constexpr int kAtlasWidth = kGap + kShapeCount * (kSide + kGap);
constexpr int kAtlasHeight = kSide + 2 * kGap;

PixelRect CellOf(int shape) {
    return {kGap + shape * (kSide + kGap), kGap, kSide, kSide};
}

Bitmap PaintAtlas(int /*eighthsWillDo*/) {
    Bitmap atlas(kAtlasWidth, kAtlasHeight);
    for (int shape = 0; shape < kShapeCount; ++shape) {
        const PixelRect cell = CellOf(shape);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const float alpha = kShapes[shape]({(x + 0.5f) * kPixel - 1, (y + 0.5f) * kPixel - 1});
                atlas.At(cell.x + x, cell.y + y) = {255, 255, 255,
                                                    static_cast<std::uint8_t>(alpha * 255 + 0.5f)};
            }
        }
    }
    return atlas;
}

struct Stock {
    Stock() {
        const Ref<Texture> texture = Texture::Create(std::make_shared<TextureData>(
            kAtlasWidth, kAtlasHeight, false, [] { return TextureData::Decoder(PaintAtlas); }));
        for (int shape = 0; shape < kShapeCount; ++shape) {
            const Ref<Sprite> sprite = Sprite::Create(texture);
            sprite->rect = CellOf(shape);
            sprite->pivot = sprite->PixelSize() / 2;
            sprites.push_back(sprite);
        }
    }

    std::vector<Ref<Sprite>> sprites;
};

} // namespace

const Sprite& StockSprite(StockShape shape) {
    return *PerRun<Stock>().sprites.at(static_cast<std::size_t>(shape));
}

} // namespace wenla
