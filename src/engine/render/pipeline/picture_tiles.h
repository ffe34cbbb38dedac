/// Tells which parts of a picture differ from another, without drawing either.
#pragma once

#include "engine/render/bitmap.h"

namespace wenla {

class DrawList;

/// A fingerprint, for each square of the target, of all the quads that touch it and their order.
class PictureTiles {
public:
    /// Differs everywhere from any picture.
    PictureTiles() = default;
    explicit PictureTiles(const DrawList& list);

    /// Rectangles that do not overlap, and outside which `other` looks the same as this.
    std::vector<PixelRect> DifferencesFrom(const PictureTiles& other) const;

private:
    PixelRect area_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint64_t> prints_;
};

} // namespace wenla
