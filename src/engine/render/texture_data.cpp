/*
 * Holds a texture's pixels, decodes them when they are first asked for, and tracks edits so that
 * changed areas can be collected and unedited pixels dropped.
 */
#include "engine/render/texture_data.h"

#include <utility>

namespace wenla {

TextureData::TextureData(Bitmap pixels)
    : width_(pixels.Width()), height_(pixels.Height()), kept_(std::move(pixels)) {}

TextureData::TextureData(int width, int height, bool opaque, Opener open)
    : width_(width), height_(height), opaque_(opaque), open_(std::move(open)) {}

TextureData::Decoder TextureData::Open() const {
    return [decode = open_ ? open_() : nullptr, area = PixelRect{0, 0, width_, height_}] {
        Bitmap pixels = decode ? decode() : Bitmap();
        // A picture whose size differs from the declared one counts as damaged.
        return pixels.Area() == area ? std::move(pixels) : Bitmap();
    };
}

const Bitmap& TextureData::Keep() {
    if (kept_.IsEmpty()) {
        kept_ = Open()();
    }
    if (kept_.IsEmpty()) {
        kept_ = Bitmap(width_, height_);
    }
    return kept_;
}

Bitmap& TextureData::Edit(const PixelRect& area) {
    Keep();
    // Changed pixels may be clear, so the declared opacity no longer holds.
    opaque_ = false;
    edited_ = edited_.Union(area.Intersection(kept_.Area()));
    ++revision_;
    return kept_;
}

void TextureData::Forget() {
    // Edited pixels exist nowhere else, and without an opener nothing could restore them.
    if (open_ && revision_ == 0) {
        kept_ = {};
    }
}

PixelRect TextureData::TakeEdits() {
    return std::exchange(edited_, {});
}

} // namespace wenla
