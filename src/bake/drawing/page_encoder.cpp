#include "bake/drawing/page_encoder.h"

#include "bake/drawing/pixels.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

// This header needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace wenla {
namespace {

// The engine's own encoders are built to be small; these libraries make files a good deal smaller.

/// How coarsely JPEG keeps a frequency. The usual tables suit photographs: they drop the fine detail that
/// outlines are made of, which shows as ringing. These rise slowly, and keep the lowest frequencies fine so
/// that gradients show no steps.
struct Coarseness {
    unsigned lowest;
    unsigned earlyRise;
    unsigned base;
    unsigned rise;

    unsigned At(unsigned frequency) const {
        return std::min(lowest + earlyRise * frequency, base + rise * frequency);
    }
};

struct JpegSetting {
    Coarseness brightness;
    Coarseness colour;
    /// Colour at half the resolution of brightness, each way.
    bool halfColour;
};

/// Cut-outs have the outlines and faces that are looked at; backdrops are soft, and stand behind them.
constexpr JpegSetting kCutOut{{3, 2, 9, 1}, {3, 3, 12, 2}, false};
constexpr JpegSetting kBackdrop{{3, 3, 10, 2}, {3, 4, 14, 4}, true};

/// Exact colours are worth this many more bytes a page.
constexpr std::size_t kLosslessAllowance = 1024;
/// A larger page never comes within that allowance unless it is flat, which JPEG keeps as well.
constexpr std::size_t kLargestLosslessTry = 512 * 512;
/// Where neighbours' alphas differ by more than this, the pixel is on an edge and not in a soft fade.
constexpr int kEdgeContrast = 48;
/// Sixteen levels smooth an edge as well as 256 do, in half the bytes.
constexpr int kEdgeAlphaStep = 17;
constexpr int kPngEffort = 8;

std::string CompressPng(const std::uint8_t* rowsFromBottom, int width, int height, int channels,
                        int filters) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto append = [](png_structp writer, png_bytep data, std::size_t size) {
        static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), size);
    };
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    constexpr int kBitsPerChannel = 8;
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                 kBitsPerChannel, channels == 1 ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
    png_set_compression_level(png, kPngEffort);
    png_write_info(png, info);
    for (std::ptrdiff_t y = height - 1; y >= 0; --y) {
        png_write_row(png, rowsFromBottom + y * width * channels);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

/// Flat colours and hard edges pack best as they are, and fades as differences.
std::string SmallestPng(const std::uint8_t* rowsFromBottom, int width, int height, int channels) {
    std::string plain = CompressPng(rowsFromBottom, width, height, channels, PNG_FILTER_NONE);
    std::string filtered = CompressPng(rowsFromBottom, width, height, channels, PNG_ALL_FILTERS);
    return plain.size() <= filtered.size() ? plain : filtered;
}

std::string WholePng(Bitmap page) {
    for (Pixel& pixel : page) {
        if (pixel.a == 0) {
            pixel = {};
        }
    }
    return SmallestPng(&page.Data()->r, page.Width(), page.Height(), sizeof(Pixel));
}

std::string AlphaPng(const Bitmap& page) {
    std::vector<std::uint8_t> alpha;
    alpha.reserve(PixelCount(page));
    for (int y = 0; y < page.Height(); ++y) {
        for (int x = 0; x < page.Width(); ++x) {
            const int own = page.At(x, y).a;
            const auto beside = [&](int dx, int dy) {
                return page.Contains(x + dx, y + dy) ? page.At(x + dx, y + dy).a : own;
            };
            const auto isEdge = [&](int before, int after) {
                return std::abs(after - before) > kEdgeContrast && own != before && own != after;
            };
            const bool onEdge = isEdge(beside(-1, 0), beside(1, 0)) || isEdge(beside(0, -1), beside(0, 1));
            const int rounded = (own + kEdgeAlphaStep / 2) / kEdgeAlphaStep * kEdgeAlphaStep;
            alpha.push_back(static_cast<std::uint8_t>(onEdge ? rounded : own));
        }
    }
    return SmallestPng(alpha.data(), page.Width(), page.Height(), 1);
}

void SetCoarseness(jpeg_compress_struct& jpeg, int slot, const Coarseness& coarseness) {
    std::array<unsigned, DCTSIZE2> table{};
    for (unsigned i = 0; i < table.size(); ++i) {
        table[i] = coarseness.At(i / DCTSIZE + i % DCTSIZE);
    }
    constexpr int kUnscaledPercent = 100;
    jpeg_add_quant_table(&jpeg, slot, table.data(), kUnscaledPercent, TRUE);
}

/// A block of one colour costs next to nothing.
void BlankUnseenBlocks(Bitmap& page) {
    const Bitmap blank(DCTSIZE, DCTSIZE);
    for (int y = 0; y < page.Height(); y += DCTSIZE) {
        for (int x = 0; x < page.Width(); x += DCTSIZE) {
            if (PaintedArea(page.Cropped({x, y, DCTSIZE, DCTSIZE})).IsEmpty()) {
                page.Paste(blank, x, y);
            }
        }
    }
}

std::string ColourJpeg(Bitmap page, const JpegSetting& setting) {
    BlankUnseenBlocks(page);
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);

    jpeg.image_width = static_cast<JDIMENSION>(page.Width());
    jpeg.image_height = static_cast<JDIMENSION>(page.Height());
    jpeg.input_components = sizeof(Pixel);
    jpeg.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&jpeg);
    SetCoarseness(jpeg, 0, setting.brightness);
    SetCoarseness(jpeg, 1, setting.colour);
    // A cut-out's outlines are coloured, so its colour keeps its full resolution. A backdrop's soft colour
    // changes show none of the difference at half of it, which saves about a third of its bytes.
    const int brightnessSamples = setting.halfColour ? 2 : 1;
    jpeg.comp_info[0].h_samp_factor = brightnessSamples;
    jpeg.comp_info[0].v_samp_factor = brightnessSamples;
    jpeg.optimize_coding = TRUE;

    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < page.Height(); ++y) {
        JSAMPROW row = &page.At(0, page.Height() - 1 - y).r;
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

} // namespace

EncodedPage EncodePage(const Bitmap& page, bool lossless) {
    if (lossless) {
        return {WholePng(page), false, {}};
    }
    const bool opaque = IsOpaque(page);
    EncodedPage lossy{ColourJpeg(page, opaque ? kBackdrop : kCutOut), true,
                      opaque ? std::string() : AlphaPng(page)};
    if (PixelCount(page) <= kLargestLosslessTry) {
        std::string exact = WholePng(page);
        if (exact.size() <= lossy.colour.size() + lossy.alpha.size() + kLosslessAllowance) {
            return {std::move(exact), false, {}};
        }
    }
    return lossy;
}

} // namespace wenla
