/// Renders one sprite of a drawing to pixels, trimmed to what it paints.
#pragma once

#include "engine/render/bitmap.h"

#include <pugixml.hpp>

namespace wenla {

class SvgSource;

struct PaintedSprite {
    /// Premultiplied; empty when the sprite paints nothing inside the viewBox.
    Bitmap bitmap;
    /// Where it lies, in its own pixels from the drawing's origin, y up.
    PixelRect area;
};

/// `density` is pixels for each drawing pixel. Sprites of one density share one pixel grid.
PaintedSprite PaintSprite(const SvgSource& source, pugi::xml_node sprite, double density);

} // namespace wenla
