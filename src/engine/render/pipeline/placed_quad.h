/// A quad in the target's pixels, ready for the graphics card, and the geometry done on one.
#pragma once

#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"

#include <array>
#include <span>

namespace wenla {

struct PlacedVertex {
    float x = 0;
    float y = 0;
    /// In the texture's pixels.
    float u = 0;
    float v = 0;
    /// Premultiplied, except for a colour shift.
    Pixel color;
    /// A colour shift's gain, or a distance field's edge and sharpness.
    float first = 0;
    float second = 0;

    bool operator==(const PlacedVertex&) const = default;
};

using PlacedQuad = std::array<PlacedVertex, 4>;

Rect BoundsOf(const PlacedQuad& quad);
/// Whether it is a rectangle along the axes, and so fills its bounds.
bool IsUpright(const PlacedQuad& quad);
/// The texels that the quads read, of a texture that large: empty for no quads.
PixelRect TexelsRead(std::span<const PlacedQuad> quads, int width, int height);
/// Appends what lies inside `area`, as up to three quads.
void AppendClipped(const PlacedQuad& quad, const Rect& area, std::vector<PlacedQuad>& pieces);

} // namespace wenla
