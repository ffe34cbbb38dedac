#include "engine/text/glyph_field.h"

#include <cmath>

namespace wenla {
namespace {

constexpr float kFarthest = GlyphField::kReach;
constexpr float kHalfTexel = 0.5f;

/// What the edges seen so far tell of one texel's centre.
struct Texel {
    float squaredDistance = kFarthest * kFarthest;
    /// The signed count of edges that cross its row between it and the texel to its left.
    int crossings = 0;
};

float CenterOf(int texel) {
    return static_cast<float>(texel) + kHalfTexel;
}

/// The edge is in texels from the field's corner, and at least `kReach` from its rim.
void AddEdge(Vec2 from, Vec2 to, const GlyphField& field, std::vector<Texel>& texels) {
    const Vec2 along = to - from;
    if (along == Vec2{}) {
        return;
    }
    const Vec2 toFraction = along / along.SquaredLength();
    const Rect bounds = Rect{from, from}.Including(to);
    const int firstColumn = Max(FloorToInt(bounds.min.x - kFarthest), 0);
    const int endColumn = Min(CeilToInt(bounds.max.x + kFarthest), field.width);
    const int endRow = Min(CeilToInt(bounds.max.y + kFarthest), field.height);

    for (int row = Max(FloorToInt(bounds.min.y - kFarthest), 0); row < endRow; ++row) {
        Texel* line = &texels[static_cast<std::size_t>(row * field.width)];
        const float y = CenterOf(row);
        for (int column = firstColumn; column < endColumn; ++column) {
            const Vec2 offset = Vec2{CenterOf(column), y} - from;
            const Vec2 away = offset - along * Clamp01(Dot(offset, toFraction));
            line[column].squaredDistance = Min(line[column].squaredDistance, away.SquaredLength());
        }
        if ((from.y <= y) != (to.y <= y)) {
            const float x = from.x + along.x * (y - from.y) / along.y;
            line[CeilToInt(x - kHalfTexel)].crossings += along.y > 0 ? 1 : -1;
        }
    }
}

} // namespace

GlyphField GlyphField::Of(const std::vector<Edge>& outline) {
    if (outline.empty()) {
        return {};
    }
    Rect bounds{outline.front().from, outline.front().from};
    for (const Edge& edge : outline) {
        bounds = bounds.Including(edge.from).Including(edge.to);
    }

    GlyphField field{.left = FloorToInt(bounds.min.x) - kReach, .bottom = FloorToInt(bounds.min.y) - kReach};
    field.width = CeilToInt(bounds.max.x) + kReach - field.left;
    field.height = CeilToInt(bounds.max.y) + kReach - field.bottom;

    const Vec2 corner{static_cast<float>(field.left), static_cast<float>(field.bottom)};
    std::vector<Texel> texels(static_cast<std::size_t>(field.width * field.height));
    for (const Edge& edge : outline) {
        AddEdge(edge.from - corner, edge.to - corner, field, texels);
    }

    // A closed outline leaves each row as often as it enters, so the count is 0 again at every row's end.
    int winding = 0;
    for (const Texel& texel : texels) {
        winding += texel.crossings;
        const float steps = std::sqrt(texel.squaredDistance) * kOnOutline / kReach;
        const int distance = RoundToInt(kOnOutline + (winding != 0 ? steps : -steps));
        field.distances.push_back(static_cast<std::uint8_t>(Clamp(distance, 0, int{UINT8_MAX})));
    }
    return field;
}

} // namespace wenla
