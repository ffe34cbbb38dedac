/// Lays the sprites of one drawing out on as few and as small pages as will hold them.
#pragma once

#include "engine/render/bitmap.h"

#include <vector>

namespace wenla {

struct Atlas {
    /// The largest texture that every phone's browser takes.
    static constexpr int kLargestPage = 4096;
    /// Transparent pixels round each sprite, so that filtering never reaches a neighbour.
    static constexpr int kPadding = 4;
    static constexpr int kLargestSprite = kLargestPage - 2 * kPadding;

    struct Slot {
        std::size_t page = 0;
        PixelRect area;
    };

    std::vector<Bitmap> pages;
    /// Where each sprite went, in the order given.
    std::vector<Slot> slots;
};

/// Takes premultiplied sprites and gives pages of straight colour. An opaque sprite is a page by itself.
Atlas PackAtlas(const std::vector<Bitmap>& sprites);

} // namespace wenla
