/// What the baker asks of a bitmap between rendering a sprite and encoding its atlas page.
#pragma once

#include "engine/render/bitmap.h"

namespace wenla {

inline std::size_t PixelCount(const Bitmap& bitmap) {
    return static_cast<std::size_t>(bitmap.end() - bitmap.begin());
}

bool IsOpaque(const Bitmap& bitmap);

/// The smallest rectangle round every pixel that is not wholly transparent.
PixelRect PaintedArea(const Bitmap& bitmap);

/// Turns premultiplied colours into straight ones. Pixels too faint to have a colour of their own take
/// a smooth continuation of their surroundings, which costs an encoder far less than noise or an edge.
Bitmap StraightenColours(const Bitmap& premultiplied);

} // namespace wenla
