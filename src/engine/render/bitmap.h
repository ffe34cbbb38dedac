/// A picture in memory, and the plain things done to one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wenla {

/// Red, green, blue and alpha, a byte each.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Whole pixels, counted from the bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int Right() const { return x + width; }
    int Top() const { return y + height; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    PixelRect Intersection(const PixelRect& other) const;
    /// The smallest rectangle that holds both. An empty one adds nothing.
    PixelRect Union(const PixelRect& other) const;

    bool operator==(const PixelRect&) const = default;
};

/// A picture's whole size, in the eighths that decoders can reduce it by.
constexpr int kWholeSize = 8;

/// That many eighths of a side, rounded up, as decoders that reduce give them.
constexpr int InEighths(int side, int eighths) {
    return (side * eighths + kWholeSize - 1) / kWholeSize;
}

/// Rows run from the bottom: pixel (x, y) is number x + width * y. Alpha is straight, not premultiplied.
class Bitmap {
public:
    /// The longest side that is read from a file: a damaged header must not ask for gigabytes.
    static constexpr int kLargestDecoded = 8192;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    PixelRect Area() const { return {0, 0, width_, height_}; }
    bool IsEmpty() const { return pixels_.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    /// The pixel must lie inside the picture.
    Pixel& At(int x, int y) { return pixels_[IndexOf(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels_[IndexOf(x, y)]; }
    Pixel* Data() { return pixels_.data(); }
    const Pixel* Data() const { return pixels_.data(); }
    Pixel* begin() { return Data(); }
    Pixel* end() { return Data() + pixels_.size(); }
    const Pixel* begin() const { return Data(); }
    const Pixel* end() const { return Data() + pixels_.size(); }

    /// What of `area` lies outside the picture comes back transparent.
    Bitmap Cropped(const PixelRect& area) const;
    /// Copies `source` in with its bottom left corner at (x, y), without blending.
    void Paste(const Bitmap& source, int x, int y);
    /// Smoothly resampled.
    Bitmap Scaled(int width, int height) const;
    /// Resampled without blending: every pixel is one of this picture's.
    Bitmap ScaledBlocky(int width, int height) const;
    /// Half the size, rounded up. Only right for premultiplied pixels.
    Bitmap Halved() const;
    /// At a size from half of this one's to all of it, each new pixel blended from the four old ones round
    /// where it falls. Only right for premultiplied pixels.
    Bitmap Shrunk(int width, int height) const;
    /// Takes the alpha from a grey picture of `width` by `height` bytes, from this one's size to twice it,
    /// blended as Shrunk would blend it; the colours stay.
    void SetAlphaShrunk(const std::uint8_t* greyRowsFromTop, int width, int height);
    void FlipRows();

    /// Multiplies the colours by their alpha, as the graphics card wants them.
    void Premultiply();
    void Unpremultiply();

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

} // namespace wenla
