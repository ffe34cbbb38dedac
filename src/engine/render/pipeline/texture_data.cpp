/*
 * Holds a texture's pixels, or an opener that can produce them again. Keep fills the kept bitmap
 * on demand, and Edit goes through Keep and raises the revision, after which Forget no longer
 * drops the pixels.
 */
#include "engine/render/pipeline/texture_data.h"

#include <utility>

namespace wenla {

// Members are initialised in the order they are declared, so the sizes are read before `pixels` is
// moved from.
TextureData::TextureData(Bitmap pixels)
    : width_(pixels.Width()), height_(pixels.Height()), kept_(std::move(pixels)) {}

TextureData::TextureData(int width, int height, bool opaque, Opener open)
    : width_(width), height_(height), opaque_(opaque), open_(std::move(open)) {}

TextureData::Decoder TextureData::Open() const {
    // The opener runs now and the decoder later. Sizes are captured by value, so the result does
    // not depend on this object staying alive.
    return [decode = open_ ? open_() : nullptr, width = width_, height = height_](int eighths) {
        Bitmap pixels = decode ? decode(eighths) : Bitmap();
        const bool whole = pixels.Area() == PixelRect{0, 0, width, height};
        const bool reduced =
            pixels.Area() == PixelRect{0, 0, InEighths(width, eighths), InEighths(height, eighths)};
        return whole || reduced ? std::move(pixels) : Bitmap();
    };
}

const Bitmap& TextureData::Keep() {
    if (kept_.IsEmpty()) {
        kept_ = Open()(kWholeSize);
    }
    // A failed decode leaves a bitmap of the declared size, so callers can rely on its dimensions.
    if (kept_.IsEmpty()) {
        kept_ = Bitmap(width_, height_);
    }
    return kept_;
}

Bitmap& TextureData::Edit(const PixelRect& area) {
    Keep();
    opaque_ = false;
    edited_ = edited_.Union(area.Intersection(kept_.Area()));
    ++revision_;
    return kept_;
}

void TextureData::Forget() {
    if (CanReopen()) {
        kept_ = {};
    }
}

PixelRect TextureData::TakeEdits() {
    return std::exchange(edited_, {});
}

} // namespace wenla
