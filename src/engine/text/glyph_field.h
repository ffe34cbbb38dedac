/// A glyph as each texel's distance from its outline, which stays crisp at any size.
#pragma once

#include "engine/core/geometry.h"

#include <cstdint>
#include <vector>

namespace wenla {

struct GlyphField {
    static constexpr int kTexelsPerEm = 64;
    /// Distances are `kOnOutline` on the outline, more inside it, and 0 at `kReach` texels outside.
    static constexpr int kOnOutline = 128;
    static constexpr int kReach = 12;

    /// A straight piece of a closed outline, in texels from the pen.
    struct Edge {
        Vec2 from;
        Vec2 to;
    };

    /// Texels from the pen to the field's bottom left corner.
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
    /// Rows from the bottom; none for a blank.
    std::vector<std::uint8_t> distances;

    /// The font library can do this too, but so slowly that a page of new letters would drop frames.
    static GlyphField Of(const std::vector<Edge>& outline);
};

} // namespace wenla
