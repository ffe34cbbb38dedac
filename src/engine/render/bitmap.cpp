/*
 * Combines pixel rectangles, and copies, scales and changes the alpha of bitmaps whose rows run
 * from the bottom up. Scaled works on premultiplied colour and halves the picture before it
 * samples; ScaledBlocky picks single pixels. Shrunk and SetAlphaShrunk both work out their taps
 * for columns and rows first, then blend across into 16-bit sums and blend those up, rounding only
 * once at the end.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace wenla {
namespace {

constexpr unsigned kFull = 255;
constexpr std::size_t kChannels = 4;

/// value * alpha / 255, rounded, without a division.
std::uint8_t TimesAlpha(unsigned value, unsigned alpha) {
    // For 200 at alpha 128 the product is 25600, or 25728 with the 128 for rounding. Adding its
    // own 256th, 100, gives 25828, and the shift leaves 100. 255 at alpha 255 stays 255.
    const unsigned product = value * alpha + 128;
    return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
}
/// Bytes 0 and 2 of a packed pixel: red and blue, or, shifted by one byte, green and alpha.
constexpr std::uint32_t kAlternateBytes = 0x00FF00FF;

std::uint32_t Packed(const Pixel& pixel) {
    std::uint32_t bits = 0;
    // Copying the bytes avoids reading a Pixel through a pointer to another type, which the
    // language does not allow.
    std::memcpy(&bits, &pixel, sizeof bits);
    return bits;
}

Pixel Unpacked(std::uint32_t bits) {
    Pixel pixel;
    std::memcpy(static_cast<void*>(&pixel), &bits, sizeof bits);
    return pixel;
}

/// The mean of four pixels, two channels to an addition.
Pixel Mean(const Pixel& a, const Pixel& b, const Pixel& c, const Pixel& d) {
    // Adds 2 to each 16-bit half, so that the shift by two rounds: 10, 10, 11 and 11 make 44 with
    // it, and so 11. Four channels make at most 1022, so no half carries into the other.
    constexpr std::uint32_t kRounding = 0x00020002;
    std::uint32_t even = kRounding;
    std::uint32_t odd = kRounding;
    for (const std::uint32_t bits : {Packed(a), Packed(b), Packed(c), Packed(d)}) {
        even += bits & kAlternateBytes;
        odd += (bits >> 8) & kAlternateBytes;
    }
    // The shift slides two bits of the upper half into the top of the lower one; the mask clears
    // them.
    return Unpacked(((even >> 2) & kAlternateBytes) | (((odd >> 2) & kAlternateBytes) << 8));
}

/// Bilinear, at a point measured in pixels from the bottom left corner.
Pixel Sample(const Bitmap& bitmap, float x, float y) {
    // Pixel centres lie at halves, so taking 0.5 away makes whole numbers fall on them. The clamp
    // repeats the outermost pixels beyond their centres and keeps the reads inside; the bitmap
    // must not be empty.
    x = std::clamp(x - 0.5f, 0.0f, static_cast<float>(bitmap.Width() - 1));
    y = std::clamp(y - 0.5f, 0.0f, static_cast<float>(bitmap.Height() - 1));
    const int left = static_cast<int>(x);
    const int bottom = static_cast<int>(y);
    const int right = std::min(left + 1, bitmap.Width() - 1);
    const int top = std::min(bottom + 1, bitmap.Height() - 1);
    const float across = x - static_cast<float>(left);
    const float up = y - static_cast<float>(bottom);
    const auto blend = [&](std::uint8_t Pixel::*channel) {
        const auto row = [&](int at) {
            return bitmap.At(left, at).*channel * (1 - across) + bitmap.At(right, at).*channel * across;
        };
        // The cast cuts off the fraction, so 0.5 is added to round.
        return static_cast<std::uint8_t>(row(bottom) * (1 - up) + row(top) * up + 0.5f);
    };
    return {blend(&Pixel::r), blend(&Pixel::g), blend(&Pixel::b), blend(&Pixel::a)};
}

/// Where a new column or row falls when shrinking: the old one before it, the one after, and the weight of
/// that, of 256.
struct Tap {
    int before = 0;
    int after = 0;
    unsigned weight = 0;
};

std::vector<Tap> TapsOf(int from, int to) {
    std::vector<Tap> taps(static_cast<std::size_t>(to));
    const float step = static_cast<float>(from) / static_cast<float>(to);
    for (int i = 0; i < to; ++i) {
        // The new centre in old pixels, held within the first and last. From 5 to 2 the step is
        // 2.5: the first falls at 0.75, between 0 and 1 with weight 192, the second at 3.25,
        // between 3 and 4 with weight 64.
        const float at =
            std::clamp((static_cast<float>(i) + 0.5f) * step - 0.5f, 0.0f, static_cast<float>(from - 1));
        const int before = static_cast<int>(at);
        // The weight may round up to the full 256, which leaves 0 for the one before; both users
        // take it from 256, so the two always add up. At the last old pixel, before and after are
        // the same.
        taps[i] = {before, std::min(before + 1, from - 1),
                   static_cast<unsigned>((at - static_cast<float>(before)) * 256 + 0.5f)};
    }
    return taps;
}

/// Old rows blended across into sums that are not yet rounded. A new row blends the two old rows about it,
/// and the next new row mostly needs one of them again, so two are held.
class RowsAcross {
public:
    // Row -1 marks sums not yet made, since real rows start at 0.
    explicit RowsAcross(std::size_t length)
        : held_{Held{-1, std::vector<std::uint16_t>(length)}, Held{-1, std::vector<std::uint16_t>(length)}} {}

    /// The sums of `row`, which `blend(row, sums)` makes unless they are held, keeping those of `keeping`.
    template <typename Blend>
    const std::uint16_t* Of(int row, int keeping, const Blend& blend) {
        for (const Held& each : held_) {
            if (each.row == row) {
                return each.sums.data();
            }
        }
        // Overwrites the sums that are not being kept, so a pointer got for `keeping` still holds
        // its row after this call. Any other pointer from an earlier call may now show a different
        // row.
        Held& into = held_[0].row == keeping ? held_[1] : held_[0];
        into.row = row;
        blend(row, into.sums.data());
        return into.sums.data();
    }

private:
    struct Held {
        int row = -1;
        std::vector<std::uint16_t> sums;
    };

    std::array<Held, 2> held_;
};

} // namespace

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int bottom = std::max(y, other.y);
    // Rectangles that lie apart give a negative size: spans 0 to 4 and 6 to 8 give a left of 6 and
    // a width of -2. Such a result is replaced by the plain empty rectangle.
    const PixelRect shared{left, bottom, std::min(Right(), other.Right()) - left,
                           std::min(Top(), other.Top()) - bottom};
    return shared.IsEmpty() ? PixelRect{} : shared;
}

PixelRect PixelRect::Union(const PixelRect& other) const {
    // An empty rectangle has a corner too, which would stretch the result if it took part.
    if (IsEmpty() || other.IsEmpty()) {
        return IsEmpty() ? other : *this;
    }
    const int left = std::min(x, other.x);
    const int bottom = std::min(y, other.y);
    return {left, bottom, std::max(Right(), other.Right()) - left, std::max(Top(), other.Top()) - bottom};
}

Bitmap::Bitmap(int width, int height, Pixel fill) {
    // A width or height of zero or less allocates nothing, so callers test for an empty result
    // instead of a bad size.
    if (width > 0 && height > 0) {
        width_ = width;
        height_ = height;
        // Widened before multiplying, so that the count of a large bitmap does not overflow an
        // int.
        pixels_.assign(static_cast<std::size_t>(width) * height, fill);
    }
}

Bitmap Bitmap::Cropped(const PixelRect& area) const {
    Bitmap part(area.width, area.height);
    // Moves the corner of the area to 0, 0. Where the area reaches beyond this bitmap, the new one
    // keeps its fill, since Paste clips.
    part.Paste(*this, -area.x, -area.y);
    return part;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    // Only the part that falls on this bitmap is copied. Pasted at x = -2, the area starts at 0
    // and reads from column 2 of the source. Without overlap it has no rows.
    const PixelRect area = Area().Intersection({x, y, source.width_, source.height_});
    for (int row = area.y; row < area.Top(); ++row) {
        std::copy_n(&source.At(area.x - x, row - y), area.width, &At(area.x, row));
    }
}

Bitmap Bitmap::Scaled(int width, int height) const {
    Bitmap result(width, height);
    if (IsEmpty() || result.IsEmpty()) {
        return result;
    }
    // Premultiplied, or the colour of transparent pixels would seep into the edges.
    Bitmap source = *this;
    source.Premultiply();
    // Sample reads just four pixels and would skip the others in a strong reduction. From 100 to
    // 20, the width goes to 50 and then 25, if the height is as far from its target. Both must be
    // more than twice too large, or halving would lose detail that one of them needs.
    while (source.width_ > 2 * width && source.height_ > 2 * height) {
        source = source.Halved();
    }
    const float stepX = static_cast<float>(source.width_) / static_cast<float>(width);
    const float stepY = static_cast<float>(source.height_) / static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Maps the centre of the new pixel, not its corner, or the picture would shift.
            result.At(x, y) = Sample(source, (x + 0.5f) * stepX, (y + 0.5f) * stepY);
        }
    }
    result.Unpremultiply();
    return result;
}

Bitmap Bitmap::ScaledBlocky(int width, int height) const {
    Bitmap result(width, height);
    if (IsEmpty()) {
        return result;
    }
    for (int y = 0; y < result.height_; ++y) {
        for (int x = 0; x < result.width_; ++x) {
            // Rounds down to one old pixel, so no new colours arise: from 3 to 6 columns it reads
            // 0, 0, 1, 1, 2, 2. As x is below `width`, the result stays below `width_`.
            result.At(x, y) = At(x * width_ / width, y * height_ / height);
        }
    }
    return result;
}

Bitmap Bitmap::Halved() const {
    // Rounds up, so an odd last column or row keeps a place of its own: 5 become 3.
    Bitmap half((width_ + 1) / 2, (height_ + 1) / 2);
    const int pairs = width_ / 2;
    for (int y = 0; y < half.height_; ++y) {
        const Pixel* lower = &At(0, 2 * y);
        // An odd last row is paired with itself.
        const Pixel* upper = &At(0, std::min(2 * y + 1, height_ - 1));
        Pixel* out = &half.At(0, y);
        for (int x = 0; x < pairs; ++x) {
            out[x] = Mean(lower[2 * x], lower[2 * x + 1], upper[2 * x], upper[2 * x + 1]);
        }
        if (pairs < half.width_) {
            const int last = width_ - 1;
            // The odd last column has no neighbour, so it counts twice and is averaged only with
            // the row above.
            out[pairs] = Mean(lower[last], lower[last], upper[last], upper[last]);
        }
    }
    return half;
}

// Reads two old columns and two old rows for each new pixel, whatever the ratio, and blends the
// channels as they are stored, without the premultiplying that Scaled does.
Bitmap Bitmap::Shrunk(int width, int height) const {
    Bitmap result(width, height);
    if (IsEmpty() || result.IsEmpty()) {
        return result;
    }
    const std::vector<Tap> columns = TapsOf(width_, width);
    const std::vector<Tap> rows = TapsOf(height_, height);

    // Each old row is blended across first, into sums of 16 bits a channel that are not yet rounded, and
    // kept while the next new row needs it too; blending those up gives what blending all four pixels at once
    // would, and runs over many channels at a time.
    static_assert(std::endian::native == std::endian::little, "the channels are taken two to a word");
    const std::size_t channels = static_cast<std::size_t>(width) * kChannels;
    RowsAcross held(channels);
    const auto across = [&](int row, std::uint16_t* sums) {
        const Pixel* source = &At(0, row);
        for (const Tap& column : columns) {
            const std::uint32_t before = Packed(source[column.before]);
            const std::uint32_t after = Packed(source[column.after]);
            const std::uint32_t stay = 256 - column.weight;
            // Red and blue, then green and alpha, each in 16 bits of a word: at most 255 * 256.
            const std::uint32_t redBlue =
                (before & kAlternateBytes) * stay + (after & kAlternateBytes) * column.weight;
            const std::uint32_t greenAlpha =
                ((before >> 8) & kAlternateBytes) * stay + ((after >> 8) & kAlternateBytes) * column.weight;
            // Put back in the order of the pixel's bytes, so that the loop upwards can write sum i
            // straight to byte i. The low half of each word holds red or green, the high half blue
            // or alpha.
            sums[0] = static_cast<std::uint16_t>(redBlue);
            sums[1] = static_cast<std::uint16_t>(greenAlpha);
            sums[2] = static_cast<std::uint16_t>(redBlue >> 16);
            sums[3] = static_cast<std::uint16_t>(greenAlpha >> 16);
            sums += kChannels;
        }
    };
    for (int y = 0; y < height; ++y) {
        const Tap& row = rows[y];
        // The lower row is fetched first and then named as the one to keep, so making the upper
        // row cannot overwrite it.
        const std::uint16_t* lower = held.Of(row.before, -1, across);
        const std::uint16_t* upper = held.Of(row.after, row.before, across);
        const auto stay = static_cast<std::uint16_t>(256 - row.weight);
        const auto weight = static_cast<std::uint16_t>(row.weight);
        std::uint8_t* out = &result.At(0, y).r;
        for (std::size_t i = 0; i < channels; ++i) {
            const std::uint32_t sum = std::uint32_t{lower[i]} * stay + std::uint32_t{upper[i]} * weight;
            // Both weights add up to 256, so the sum is the channel times 65536: at most 255 *
            // 65536, which fits in 32 bits. Adding half of 65536 rounds it.
            out[i] = static_cast<std::uint8_t>((sum + (1u << 15)) >> 16);
        }
    }
    return result;
}

void Bitmap::SetAlphaShrunk(const std::uint8_t* greyRowsFromTop, int width, int height) {
    // With nothing to read or to write, the alpha stays as it was.
    if (IsEmpty() || width <= 0 || height <= 0) {
        return;
    }
    const std::vector<Tap> columns = TapsOf(width, width_);
    const std::vector<Tap> rows = TapsOf(height, height_);
    // As in Shrunk, each grey row is blended across first.
    RowsAcross held(static_cast<std::size_t>(width_));
    const auto across = [&](int row, std::uint16_t* sums) {
        // The grey rows start at the top and the bitmap's at the bottom, so the order is turned
        // round: of 10 rows, row 0 reads the one at index 9.
        const std::uint8_t* source = greyRowsFromTop + static_cast<std::size_t>(height - 1 - row) * width;
        for (const Tap& column : columns) {
            *sums++ = static_cast<std::uint16_t>(source[column.before] * (256 - column.weight) +
                                                 source[column.after] * column.weight);
        }
    };
    for (int y = 0; y < height_; ++y) {
        const Tap& row = rows[y];
        const std::uint16_t* lower = held.Of(row.before, -1, across);
        const std::uint16_t* upper = held.Of(row.after, row.before, across);
        const std::uint32_t stay = 256 - row.weight;
        Pixel* out = &At(0, y);
        for (int x = 0; x < width_; ++x) {
            const std::uint32_t sum = std::uint32_t{lower[x]} * stay + std::uint32_t{upper[x]} * row.weight;
            // Only alpha is replaced; the colours stay as they are, not premultiplied by it.
            out[x].a = static_cast<std::uint8_t>((sum + (1u << 15)) >> 16);
        }
    }
}

void Bitmap::FlipRows() {
    // Stops halfway, or each pair would be swapped back. The middle row of an odd height stays
    // where it is.
    for (int y = 0; y < height_ / 2; ++y) {
        std::swap_ranges(&At(0, y), &At(0, y) + width_, &At(0, height_ - 1 - y));
    }
}

void Bitmap::Premultiply() {
    for (Pixel& pixel : *this) {
        if (pixel.a == 0) {
            // The colour of a fully transparent pixel is dropped here, and Unpremultiply cannot
            // bring it back.
            pixel = {};
        } else if (pixel.a != kFull) {
            pixel = {TimesAlpha(pixel.r, pixel.a), TimesAlpha(pixel.g, pixel.a), TimesAlpha(pixel.b, pixel.a),
                     pixel.a};
        }
    }
}

void Bitmap::Unpremultiply() {
    for (Pixel& pixel : *this) {
        const unsigned alpha = pixel.a;
        // Alpha 0 would divide by zero, and full alpha changes nothing.
        if (alpha != 0 && alpha != kFull) {
            const auto restore = [alpha](unsigned value) {
                // Half of alpha is added to round the division. 100 at alpha 128 gives 199, though
                // Premultiply made it from 200, so a round trip may be off a little. A colour
                // above its alpha, such as 130 at 128, would give 259 and is held at 255.
                return static_cast<std::uint8_t>(std::min(kFull, (value * kFull + alpha / 2) / alpha));
            };
            pixel = {restore(pixel.r), restore(pixel.g), restore(pixel.b), pixel.a};
        }
    }
}

} // namespace wenla
