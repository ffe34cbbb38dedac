/*
 * Finds which parts of a picture changed by comparing hashes instead of pixels. The constructor
 * divides a closed draw list's target into square tiles and mixes into each tile's print the
 * background and every quad whose bounding box touches it, in drawing order. DifferencesFrom then
 * compares two such grids and joins differing tiles into rectangles.
 */
#include "engine/render/pipeline/picture_tiles.h"

#include "engine/render/pipeline/draw_list.h"
#include "engine/render/pipeline/texture_data.h"

#include <algorithm>
#include <cstring>

namespace wenla {
namespace {

constexpr int kTileSide = 16;

/// Depends on the order of what is mixed in.
std::uint64_t Mix(std::uint64_t print, std::uint64_t value) {
    constexpr std::uint64_t kScatter = 0x9E3779B97F4A7C15;
    print = (print ^ value) * kScatter;
    // Multiplying carries changes only towards higher bits; this brings them back down to the
    // lower half.
    return print ^ (print >> 32);
}

/// For types made of 32-bit words without padding.
template <class T>
std::uint64_t MixWords(std::uint64_t print, const T& value) {
    std::uint32_t words[sizeof value / sizeof(std::uint32_t)];
    // The division rounds down, so a type whose size is no multiple of four bytes fails to compile
    // here. Floats are compared by their bits: 0 and -0 differ, which at worst marks a tile
    // needlessly.
    static_assert(sizeof words == sizeof value);
    std::memcpy(words, &value, sizeof words);
    for (const std::uint32_t word : words) {
        print = Mix(print, word);
    }
    return print;
}

std::uint64_t PrintOf(const DrawList& list, const DrawList::Batch& batch) {
    const DrawList::BatchState& state = batch.state;
    std::uint64_t print = Mix(Mix(1, batch.texture ? batch.texture->Serial() : 0), batch.revision);
    print = Mix(Mix(print, state.reduction), static_cast<int>(state.shading));
    if (state.mask != DrawList::BatchState::kNoMask) {
        // The mask's contents are mixed in and not its index, which may stand for another mask in
        // another list.
        const DrawList::MaskState& mask = list.Masks()[state.mask];
        print = Mix(Mix(print, mask.texture->Serial()), mask.revision);
        print = MixWords(MixWords(print, mask.area), mask.fromTarget);
        print = MixWords(MixWords(print, mask.slope), mask.offset);
    }
    return print;
}

int TileAt(float pixel, int count) {
    // Pixel 40 lies in tile 2. Clamping puts what sticks out of the picture into the border tiles,
    // so -5 gives tile 0.
    return Clamp(FloorToInt(pixel / kTileSide), 0, count - 1);
}

} // namespace

// Sizes round up: 100 pixels take 7 columns, the last only 4 pixels wide. Each print starts from
// the background, so a new background changes every tile.
PictureTiles::PictureTiles(const DrawList& list)
    : area_{0, 0, list.Width(), list.Height()}, columns_((list.Width() + kTileSide - 1) / kTileSide),
      rows_((list.Height() + kTileSide - 1) / kTileSide),
      prints_(static_cast<std::size_t>(columns_) * rows_, MixWords(1, list.Background())) {
    for (const DrawList::Batch& batch : list.Batches()) {
        const std::uint64_t batchPrint = PrintOf(list, batch);
        for (const PlacedQuad& quad : list.QuadsOf(batch)) {
            const std::uint64_t print = MixWords(batchPrint, quad);
            const Rect box = BoundsOf(quad);
            const int left = TileAt(box.min.x, columns_);
            const int right = TileAt(box.max.x, columns_);
            const int top = TileAt(box.max.y, rows_);
            for (int row = TileAt(box.min.y, rows_); row <= top; ++row) {
                for (int tile = row * columns_ + left; tile <= row * columns_ + right; ++tile) {
                    // Mixing depends on order, so two overlapping quads that swap places change
                    // the tiles they share.
                    prints_[tile] = Mix(prints_[tile], print);
                }
            }
        }
    }
}

std::vector<PixelRect> PictureTiles::DifferencesFrom(const PictureTiles& other) const {
    // Tiles of pictures of different sizes do not correspond, so everything counts as changed.
    if (area_ != other.area_) {
        return {area_};
    }
    std::vector<PixelRect> areas;
    for (int row = 0; row < rows_; ++row) {
        const auto differs = [&](int column) {
            return prints_[row * columns_ + column] != other.prints_[row * columns_ + column];
        };
        for (int column = 0; column < columns_; ++column) {
            const int first = column;
            // Stops at the end of the row or at an equal tile, which the outer loop's own step may
            // then skip.
            while (column < columns_ && differs(column)) {
                ++column;
            }
            if (column == first) {
                continue;
            }
            // Tiles 5 and 6 of a 100 pixel wide picture span 80 to 112, which is cut to a width of
            // 20.
            const PixelRect run = area_.Intersection(
                {first * kTileSide, row * kTileSide, (column - first) * kTileSide, kTileSide});
            // Rows go upwards, so a run with the same columns as an area ending right beneath it
            // extends that area: three such rows give one rectangle 48 high. The search starts at
            // the back, where the latest areas are.
            const auto below = std::find_if(areas.rbegin(), areas.rend(), [&](const PixelRect& area) {
                return area.Top() == run.y && area.x == run.x && area.width == run.width;
            });
            if (below != areas.rend()) {
                below->height += run.height;
            } else {
                areas.push_back(run);
            }
        }
    }
    return areas;
}

} // namespace wenla
