/*
 * Measures quads and cuts them to a box on the CPU. AppendClipped loads a quad into a Polygon,
 * trims it against the four sides of the area in turn, and splits what remains into quads whose
 * texture positions and colours are interpolated along the cut edges. The other functions only
 * read the quads they are given, and nothing here keeps state between calls.
 */
#include "engine/render/pipeline/placed_quad.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wenla {
namespace {

using Vertex = PlacedVertex;

// `first` and `second` are copied from `a`, not mixed. Adding 0.5 before the cast rounds a channel
// to the nearest step: halfway from 10 to 21 is 15.5, which becomes 16.
Vertex Between(const Vertex& a, const Vertex& b, float t) {
    const auto mix = [t](float from, float to) { return from + (to - from) * t; };
    const auto channel = [&](std::uint8_t Pixel::*member) {
        return static_cast<std::uint8_t>(mix(a.color.*member, b.color.*member) + 0.5f);
    };
    const Pixel color{channel(&Pixel::r), channel(&Pixel::g), channel(&Pixel::b), channel(&Pixel::a)};
    return {mix(a.x, b.x), mix(a.y, b.y), mix(a.u, b.u), mix(a.v, b.v), color, a.first, a.second};
}

/// A quad as it is cut down, one side of a box after another.
class Polygon {
public:
    explicit Polygon(const PlacedQuad& quad) { std::copy(quad.begin(), quad.end(), vertices_.begin()); }

    /// Keeps the part where `side * (coordinate - limit)` is not negative.
    void Cut(float Vertex::*coordinate, float limit, float side) {
        // Push overwrites the vertices from index 0 while the loop still reads the old ones, and
        // the last edge returns to vertex 0, so the loop needs a copy.
        const Polygon whole = *this;
        count_ = 0;
        for (int i = 0; i < whole.count_; ++i) {
            const Vertex& from = whole.vertices_[i];
            const Vertex& to = whole.vertices_[(i + 1) % whole.count_];
            const float fromDepth = side * (from.*coordinate - limit);
            const float toDepth = side * (to.*coordinate - limit);
            // A corner exactly on the limit is kept here, and its product of 0 below adds no
            // crossing, so it is not pushed twice.
            if (fromDepth >= 0) {
                Push(from);
            }
            if (fromDepth * toDepth < 0) {
                // The depths have opposite signs, so the divisor cannot be 0. Depths of 3 and -1
                // put the crossing at 0.75 of the way.
                Vertex crossing = Between(from, to, fromDepth / (fromDepth - toDepth));
                // Mixing can miss the limit by a rounding error; this puts the new corner exactly
                // on it.
                crossing.*coordinate = limit;
                Push(crossing);
            }
        }
    }

    /// As a fan round the first vertex.
    int QuadCount() const { return (count_ - 1) / 2; }
    // Five vertices give two quads, 0 1 2 3 and 0 3 4 4, the second being a triangle with its last
    // corner doubled. With fewer than three vertices QuadCount is 0, even for none, since -1 / 2
    // truncates to 0.
    PlacedQuad QuadAt(int index) const {
        const int first = 2 * index + 1;
        return {vertices_[0], vertices_[first], vertices_[first + 1],
                vertices_[std::min(first + 2, count_ - 1)]};
    }

private:
    /// Each cut adds one vertex to a convex shape; the rest is room for a quad that is twisted.
    static constexpr int kCapacity = 12;

    void Push(const Vertex& vertex) {
        if (count_ < kCapacity) {
            vertices_[count_++] = vertex;
        }
    }

    std::array<Vertex, kCapacity> vertices_;
    int count_ = 4;
};

} // namespace

Rect BoundsOf(const PlacedQuad& quad) {
    // Starts from a corner, not an empty rectangle, which would pull the origin into the bounds.
    Rect bounds{{quad[0].x, quad[0].y}, {quad[0].x, quad[0].y}};
    for (const Vertex& vertex : quad) {
        bounds = bounds.Including({vertex.x, vertex.y});
    }
    return bounds;
}

PixelRect TexelsRead(std::span<const PlacedQuad> quads, int width, int height) {
    float left = std::numeric_limits<float>::infinity();
    float bottom = left;
    float right = -left;
    float top = -left;
    for (const PlacedQuad& quad : quads) {
        for (const Vertex& corner : quad) {
            left = std::min(left, corner.u);
            right = std::max(right, corner.u);
            bottom = std::min(bottom, corner.v);
            top = std::max(top, corner.v);
        }
    }
    // Still infinite when there were no quads, and infinity must not reach the casts to int below.
    if (left > right) {
        return {};
    }
    const auto x = static_cast<int>(std::floor(left));
    const auto y = static_cast<int>(std::floor(bottom));
    // The extra 1 takes in one more texel at the upper sides: u from 2.5 to 5.5 gives x = 2 and a
    // width of 5, so texels 2 to 6. The intersection then drops what lies beyond the texture.
    const PixelRect area{x, y, static_cast<int>(std::ceil(right)) - x + 1,
                         static_cast<int>(std::ceil(top)) - y + 1};
    return area.Intersection({0, 0, width, height});
}

// The two cases are a first side that runs horizontally and one that runs vertically. Comparison
// is exact, so a quad turned by the slightest angle does not count.
bool IsUpright(const PlacedQuad& quad) {
    const auto& [a, b, c, d] = quad;
    return (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x) ||
           (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y);
}

void AppendClipped(const PlacedQuad& quad, const Rect& area, std::vector<PlacedQuad>& pieces) {
    Polygon polygon(quad);
    polygon.Cut(&Vertex::x, area.min.x, 1);
    polygon.Cut(&Vertex::x, area.max.x, -1);
    polygon.Cut(&Vertex::y, area.min.y, 1);
    polygon.Cut(&Vertex::y, area.max.y, -1);
    for (int i = 0; i < polygon.QuadCount(); ++i) {
        pieces.push_back(polygon.QuadAt(i));
    }
}

} // namespace wenla
