#include "bake/drawing/atlas.h"

#include "bake/drawing/pixels.h"
#include "bake/parallel.h"

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <limits>

namespace wenla {
namespace {

/// Sprites are laid out in JPEG's own blocks, so that none shares a block with another.
constexpr int kBlock = 8;
constexpr int kLargestSide = Atlas::kLargestPage / kBlock;
/// A page is decoded and uploaded whole, so several of this height load more evenly than one huge one.
constexpr int kUsualSide = 2560 / kBlock;

int ToBlocks(int pixels) {
    return (pixels + 2 * Atlas::kPadding + kBlock - 1) / kBlock;
}

/// One way to fill a page; all sizes are in blocks.
struct PageLayout {
    std::vector<stbrp_rect> placed;
    std::vector<stbrp_rect> leftOver;
    int width = 0;
    int height = 0;
    int areaLeftOver = 0;
};

PageLayout TryLayout(std::vector<stbrp_rect> cells, int width, int height) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_init_target(&context, width, height, nodes.data(), width);
    stbrp_setup_heuristic(&context, STBRP_HEURISTIC_Skyline_BF_sortHeight);
    stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size()));

    PageLayout layout;
    for (const stbrp_rect& cell : cells) {
        if (cell.was_packed != 0) {
            layout.placed.push_back(cell);
            layout.width = std::max(layout.width, cell.x + cell.w);
            layout.height = std::max(layout.height, cell.y + cell.h);
        } else {
            layout.leftOver.push_back(cell);
            layout.areaLeftOver += cell.w * cell.h;
        }
    }
    return layout;
}

/// Tries every width, and keeps the one that spends the least texture memory on each pixel of sprite.
PageLayout BestLayout(const std::vector<stbrp_rect>& cells) {
    int widest = 0;
    int tallest = 0;
    for (const stbrp_rect& cell : cells) {
        widest = std::max(widest, cell.w);
        tallest = std::max(tallest, cell.h);
    }
    // What is left over will need another page, with gaps of its own and one more change of texture.
    constexpr double kLeftOverCost = 1.5;
    PageLayout best;
    double bestCost = std::numeric_limits<double>::infinity();
    for (int width = widest; width <= std::min(std::max(widest, kUsualSide), kLargestSide); ++width) {
        PageLayout layout = TryLayout(cells, width, std::max(tallest, kUsualSide));
        const double cost = layout.width * layout.height + layout.areaLeftOver * kLeftOverCost;
        if (cost < bestCost) {
            bestCost = cost;
            best = std::move(layout);
        }
    }
    return best;
}

/// It gets a page of its own and is drawn without blending. A small opaque sprite stays in the atlas, where
/// the clear gap round it smooths its edges and it shares its neighbours' draw call.
bool IsBackground(const Bitmap& sprite) {
    constexpr int kFewestPixels = 256 * 256;
    return sprite.Width() * sprite.Height() >= kFewestPixels && IsOpaque(sprite);
}

} // namespace

Atlas PackAtlas(const std::vector<Bitmap>& sprites) {
    Atlas atlas;
    atlas.slots.resize(sprites.size());
    std::vector<stbrp_rect> waiting;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Bitmap& sprite = sprites[i];
        if (IsBackground(sprite)) {
            atlas.slots[i] = {atlas.pages.size(), sprite.Area()};
            atlas.pages.push_back(sprite);
        } else {
            waiting.push_back(
                {static_cast<int>(i), ToBlocks(sprite.Width()), ToBlocks(sprite.Height()), 0, 0, 0});
        }
    }

    while (!waiting.empty()) {
        PageLayout layout = BestLayout(waiting);
        Bitmap page(layout.width * kBlock, layout.height * kBlock);
        ParallelFor(layout.placed.size(), [&](std::size_t i) {
            const stbrp_rect& cell = layout.placed[i];
            const auto index = static_cast<std::size_t>(cell.id);
            const Bitmap& sprite = sprites[index];
            const PixelRect padded{-Atlas::kPadding, -Atlas::kPadding, cell.w * kBlock, cell.h * kBlock};
            page.Paste(StraightenColours(sprite.Cropped(padded)), cell.x * kBlock, cell.y * kBlock);
            atlas.slots[index] = {atlas.pages.size(),
                                  {cell.x * kBlock + Atlas::kPadding, cell.y * kBlock + Atlas::kPadding,
                                   sprite.Width(), sprite.Height()}};
        });
        atlas.pages.push_back(std::move(page));
        waiting = std::move(layout.leftOver);
    }
    return atlas;
}

} // namespace wenla
