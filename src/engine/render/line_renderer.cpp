#include "engine/render/line_renderer.h"

#include "engine/render/pipeline/draw_list.h"
#include "engine/render/ramp.h"
#include "engine/render/stock_sprites.h"
#include "engine/types/type_table.h"

#include <cmath>

namespace wenla {
namespace {

constexpr float kSamePoint = 1e-4f;
constexpr int kSmoothSteps = 6;
/// How many half widths a sharp corner may stick out.
constexpr float kLongestMitre = 2;
/// The ribbon reaches this far into the clear gap round its sprite, which smooths its edges.
constexpr float kMarginTexels = 4;
/// Keeps a hair-thin or endless line from filling the list.
constexpr float kMostRepeats = 2000;
/// Across a line; below the fewest, its sprite's clear rim would spread far beyond its width.
constexpr float kFewestStrips = 1.f / 16;
constexpr float kMostStrips = 64;

/// A cross-section of the line.
struct Joint {
    Vec2 position;
    /// To the left edge, for a line two units wide.
    Vec2 side;
    float distance = 0;
};

std::vector<Vec2> WithoutRepeats(const std::vector<Vec2>& points, bool closed) {
    std::vector<Vec2> distinct;
    for (const Vec2 point : points) {
        if (distinct.empty() || Distance(distinct.back(), point) > kSamePoint) {
            distinct.push_back(point);
        }
    }
    if (closed && distinct.size() > 1 && Distance(distinct.front(), distinct.back()) <= kSamePoint) {
        distinct.pop_back();
    }
    return distinct;
}

/// Beyond either end, a closed path goes round and an open one stays put.
Vec2 PointAt(const std::vector<Vec2>& path, int index, bool closed) {
    const int count = static_cast<int>(path.size());
    return path[closed ? (index + count) % count : Clamp(index, 0, count - 1)];
}

int SegmentCount(const std::vector<Vec2>& path, bool closed) {
    return static_cast<int>(path.size()) - (closed ? 0 : 1);
}

/// A Catmull-Rom spline.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& path, bool closed) {
    std::vector<Vec2> curve;
    for (int i = 0; i < SegmentCount(path, closed); ++i) {
        const Vec2 before = PointAt(path, i - 1, closed);
        const Vec2 from = path[i];
        const Vec2 to = PointAt(path, i + 1, closed);
        const Vec2 after = PointAt(path, i + 2, closed);
        const Vec2 square = 2 * before - 5 * from + 4 * to - after;
        const Vec2 cube = 3 * (from - to) + after - before;
        for (int step = 0; step < kSmoothSteps; ++step) {
            const float t = static_cast<float>(step) / kSmoothSteps;
            curve.push_back(from + (to - before + (square + cube * t) * t) * (t / 2));
        }
    }
    if (!closed) {
        curve.push_back(path.back());
    }
    return curve;
}

Vec2 LeftOf(Vec2 direction) {
    return Vec2{-direction.y, direction.x}.Normalized();
}

std::vector<Joint> JointsOf(const std::vector<Vec2>& path, bool closed) {
    std::vector<Joint> joints;
    float distance = 0;
    for (int i = 0; i <= SegmentCount(path, closed); ++i) {
        const Vec2 point = PointAt(path, i, closed);
        const Vec2 arriving = LeftOf(point - PointAt(path, i - 1, closed));
        const Vec2 leaving = LeftOf(PointAt(path, i + 1, closed) - point);
        const Vec2 between = (arriving + leaving).Normalized();
        const float squeeze = Max(Dot(between, arriving), Dot(between, leaving));
        distance += joints.empty() ? 0 : Distance(joints.back().position, point);
        joints.push_back(
            {point, squeeze > 0 ? between / Max(squeeze, 1 / kLongestMitre) : arriving, distance});
    }
    return joints;
}

Joint Between(const Joint& from, const Joint& to, float distance) {
    const float t = InverseLerp(from.distance, to.distance, distance);
    return {Lerp(from.position, to.position, t), Lerp(from.side, to.side, t), distance};
}

/// Lays stretches of a sprite along a line, in strips side by side across it.
class Ribbon {
public:
    Ribbon(DrawList& list, const LineRenderer& line, const Sprite& sprite, float length, float strips = 1)
        : list_(list), line_(line), uv_(sprite.Uv()), length_(length), strips_(strips) {
        const Texture& texture = *sprite.texture;
        const int room = Min(sprite.rect.y, texture.Height() - sprite.rect.Top());
        margin_ = Min(kMarginTexels, static_cast<float>(room)) / sprite.PixelSize().y;
        paint_ = {.texture = &texture,
                  .glow = line.glow,
                  .density = line.width / strips * list.GetTransform().yAxis.Length() / sprite.PixelSize().y};
    }

    /// `start` and `end` are fractions of the sprite's width.
    void Add(const Joint& from, const Joint& to, float start, float end) const {
        for (float strip = 0; strip < strips_; ++strip) {
            // Each strip reaches into the clear gap round its sprite, but a strip cut short ends at its cut.
            const float low = strip - margin_;
            const float high = strip + 1 <= strips_ ? strip + 1 + margin_ : strips_;
            list_.Add(paint_, {Edge(from, start, strip, low), Edge(to, end, strip, low),
                               Edge(to, end, strip, high), Edge(from, start, strip, high)});
        }
    }

private:
    /// `across` is in strips, from the line's right edge, where the sprite's foot lies, to its left one.
    Corner Edge(const Joint& joint, float along, float strip, float across) const {
        const float side = 2 * across / strips_ - 1;
        const float height = uv_.Height();
        return {joint.position + joint.side * (side * line_.width / 2),
                {uv_.min.x + uv_.Width() * along, uv_.min.y + (across - strip) * height},
                line_.color * AlongRamp(line_.gradient, joint.distance / length_, Color::White())};
    }

    DrawList& list_;
    const LineRenderer& line_;
    Rect uv_;
    float length_;
    float strips_;
    /// In heights of the sprite.
    float margin_ = 0;
    Paint paint_;
};

/// Calls `span(from, to, start, end)` for the pieces of a line between its joints and the ends of its
/// periods; `start` and `end` are fractions of that period.
template <class Span>
void ForEachSpan(const std::vector<Joint>& joints, float period, float offset, Span span) {
    for (std::size_t i = 1; i < joints.size(); ++i) {
        const float first = joints[i - 1].distance / period + offset;
        const float last = joints[i].distance / period + offset;
        const auto jointAt = [&](float phase) {
            return Between(joints[i - 1], joints[i], (phase - offset) * period);
        };
        for (float whole = std::floor(first); whole < last; ++whole) {
            const float start = Max(first, whole);
            const float end = Min(last, whole + 1);
            span(jointAt(start), jointAt(end), start - whole, end - whole);
        }
    }
}

/// The middle column of a disc, between its two halves.
void AddPlain(DrawList& list, const LineRenderer& line, const std::vector<Joint>& joints) {
    constexpr float kMiddle = 0.5f;
    const float length = joints.back().distance;
    const Ribbon ribbon(list, line, StockSprite(StockShape::Disc), length);
    // Cut at the gradient's stops, which would otherwise be missed between two joints.
    const float period = length / Max(static_cast<float>(line.gradient.size()) - 1, 1.0f);
    ForEachSpan(joints, period, 0, [&](const Joint& from, const Joint& to, float, float) {
        ribbon.Add(from, to, kMiddle, kMiddle);
    });
    if (line.closed) {
        return;
    }
    const auto addCap = [&](const Joint& end, float direction) {
        constexpr float kReach = 0.55f; // A little past the disc's rim.
        Joint tip = end;
        tip.position -= LeftOf(end.side) * (direction * kReach * line.width);
        ribbon.Add(end, tip, kMiddle, kMiddle + kReach);
    };
    addCap(joints.front(), -1);
    addCap(joints.back(), 1);
}

void AddPattern(DrawList& list, const LineRenderer& line, const std::vector<Joint>& joints) {
    const Sprite& sprite = line.sprite ? *line.sprite : StockSprite(StockShape::Dash);
    const float length = joints.back().distance;
    const float proportion = line.sprite ? sprite.Size().x / sprite.Size().y : kDashLength;
    const float strips = Clamp(line.tiling.y, kFewestStrips, kMostStrips);
    float repeats = Clamp(length * line.tiling.x / (line.width * proportion), 1 / kMostRepeats, kMostRepeats);
    if (Distance(joints.front().position, joints.back().position) < line.width) {
        // Or the pattern would show a seam where a ring meets itself.
        repeats = Max(std::round(repeats), 1.0f);
    }
    const Ribbon ribbon(list, line, sprite, length, strips);
    ForEachSpan(joints, length / repeats, Repeat(line.textureOffset, 1),
                [&](const Joint& from, const Joint& to, float start, float end) {
                    ribbon.Add(from, to, start, end);
                });
}

} // namespace

void LineRenderer::SetWorldPoints(std::vector<Vec2> worldPoints) {
    points = std::move(worldPoints);
    worldSpace = true;
}

void LineRenderer::AddQuads(DrawList& list, const DrawView& view) const {
    std::vector<Vec2> path = WithoutRepeats(points, closed);
    if (path.size() < 2 || width <= 0) {
        return;
    }
    const std::vector<Joint> joints = JointsOf(smooth ? Smoothed(path, closed) : std::move(path), closed);
    if (!std::isfinite(joints.back().distance)) {
        return;
    }
    if (worldSpace) {
        list.SetTransform(view.toTarget);
    }
    if (sprite || dashed) {
        AddPattern(list, *this, joints);
    } else {
        AddPlain(list, *this, joints);
    }
}

void LineRenderer::Describe(TypeTable<LineRenderer>& type) {
    type.Base<MaskableRenderer>()
        .Field("points", &LineRenderer::points)
        .Field("worldSpace", &LineRenderer::worldSpace)
        .Field("closed", &LineRenderer::closed)
        .Field("smooth", &LineRenderer::smooth)
        .Field("width", &LineRenderer::width)
        .Field("gradient", &LineRenderer::gradient)
        .Field("sprite", &LineRenderer::sprite)
        .Field("dashed", &LineRenderer::dashed)
        .Field("tiling", &LineRenderer::tiling)
        .Field("textureOffset", &LineRenderer::textureOffset);
}

std::optional<Rect> LineRenderer::WorldBounds() const {
    if (points.empty()) {
        return Rect::Around(Owner().Position(), {});
    }
    const Affine toWorld = worldSpace ? Affine() : Owner().WorldMatrix();
    const float halfWidth = width / 2 * (worldSpace ? 1 : std::sqrt(Abs(toWorld.Determinant())));
    Rect bounds = Rect::Around(toWorld.Apply(points.front()), {});
    for (const Vec2 point : points) {
        bounds = bounds.Union(Rect::Around(toWorld.Apply(point), Vec2::All(2 * halfWidth)));
    }
    return bounds;
}

} // namespace wenla
