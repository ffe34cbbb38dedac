#include "engine/render/bitmap_codec.h"

#include "engine/render/pipeline/fast_jpeg.h"

#define STBI_MAX_DIMENSIONS wenla::Bitmap::kLargestDecoded
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_FAILURE_STRINGS
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#ifndef __EMSCRIPTEN__
// The writer's own compressor takes a quarter of a second for a full screen, and packs less tightly.
#include <zlib.h>
#define STBIW_ZLIB_COMPRESS wenla::CompressForPng
namespace wenla {
unsigned char* CompressForPng(unsigned char* data, int size, int* packedSize, int quality);
}
#endif
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace wenla {
namespace {

constexpr int kGrey = 1;
constexpr int kRgba = 4;

/// A decoded file, with its rows from the top as files have them.
class Samples {
public:
    Samples(std::string_view bytes, int channels) : channels_(channels) {
        if (!bytes.empty() && bytes.size() <= INT_MAX) {
            data_.reset(stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                              static_cast<int>(bytes.size()), &width, &height, nullptr,
                                              channels));
        }
    }

    explicit operator bool() const { return data_ != nullptr; }
    const stbi_uc* Data() const { return data_.get(); }
    const stbi_uc* RowFromBottom(int y) const {
        return data_.get() + static_cast<std::size_t>(height - 1 - y) * width * channels_;
    }

    int width = 0;
    int height = 0;

private:
    int channels_;
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data_{nullptr, &stbi_image_free};
};

void Append(void* bytes, void* data, int size) {
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), size);
}

Bitmap TopDown(Bitmap bitmap) {
    bitmap.FlipRows();
    return bitmap;
}

/// The writer otherwise tries every filter on every row, which costs more than it gains.
constexpr int kPaethFilter = 4;
const bool kFilterChosen = (stbi_write_force_png_filter = kPaethFilter, true);

std::string WritePng(const Bitmap& shape, int channels, const void* rowsFromTop) {
    std::string bytes;
    if (!shape.IsEmpty()) {
        stbi_write_png_to_func(Append, &bytes, shape.Width(), shape.Height(), channels, rowsFromTop, 0);
    }
    return bytes;
}

std::optional<Bitmap> DecodeColors(std::string_view bytes, int eighths) {
    if (std::optional<Bitmap> jpeg = DecodeJpegFast(bytes, eighths)) {
        return jpeg;
    }
    const Samples samples(bytes, kRgba);
    if (!samples) {
        return std::nullopt;
    }
    Bitmap bitmap(samples.width, samples.height);
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::memcpy(static_cast<void*>(&bitmap.At(0, y)), samples.RowFromBottom(y),
                    bitmap.Width() * sizeof(Pixel));
    }
    return bitmap;
}

/// Each pixel gets the mean of the samples it spans, which are `step` by `step`.
template <int step>
bool ApplyAlpha(const Samples& alpha, Bitmap& bitmap) {
    if ((alpha.width + step - 1) / step != bitmap.Width() ||
        (alpha.height + step - 1) / step != bitmap.Height()) {
        return false;
    }
    for (int y = 0; y < bitmap.Height(); ++y) {
        const stbi_uc* lower = alpha.RowFromBottom(y * step);
        const stbi_uc* upper = alpha.RowFromBottom(std::min(y * step + step, alpha.height) - 1);
        Pixel* row = &bitmap.At(0, y);
        for (int x = 0; x < bitmap.Width(); ++x) {
            const int left = x * step;
            const int right = std::min(left + step, alpha.width) - 1;
            row[x].a =
                static_cast<std::uint8_t>((lower[left] + lower[right] + upper[left] + upper[right] + 2) / 4);
        }
    }
    return true;
}

} // namespace

#ifndef __EMSCRIPTEN__
/// In memory that the writer frees.
unsigned char* CompressForPng(unsigned char* data, int size, int* packedSize, int) {
    // Screenshots and saved pictures: quick matters more than the last few bytes. After the Paeth filter,
    // runs of the same bytes are most of what there is to pack, and packing only those is quicker and
    // tighter.
    constexpr int kLevel = 2;
    constexpr int kWindowBits = 15;
    constexpr int kMemoryLevel = 8;
    const uLong packed = compressBound(static_cast<uLong>(size));
    auto* bytes = static_cast<unsigned char*>(std::malloc(packed));
    z_stream stream{};
    if (!bytes || deflateInit2(&stream, kLevel, Z_DEFLATED, kWindowBits, kMemoryLevel, Z_RLE) != Z_OK) {
        std::free(bytes);
        return nullptr;
    }
    stream.next_in = data;
    stream.avail_in = static_cast<uInt>(size);
    stream.next_out = bytes;
    stream.avail_out = static_cast<uInt>(packed);
    const bool done = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    *packedSize = static_cast<int>(stream.total_out);
    deflateEnd(&stream);
    if (!done) {
        std::free(bytes);
        return nullptr;
    }
    return bytes;
}
#endif

std::optional<Bitmap> DecodeBitmap(std::string_view bytes) {
    return DecodeColors(bytes, kWholeSize);
}

std::optional<Bitmap> DecodeBitmap(std::string_view colorBytes, std::string_view alphaBytes, int eighths) {
    std::optional<Bitmap> bitmap = DecodeColors(colorBytes, eighths);
    if (!bitmap || alphaBytes.empty()) {
        return bitmap;
    }
    // A separate alpha is only ever whole. The colours may come smaller, and it is shrunk to fit them. That
    // keeps clean edges because the baker gives the pixels under clear ones the colours of their neighbours,
    // and blanks only blocks with nothing seen in them, which the decoder reduces each on its own.
    const Samples alpha(alphaBytes, kGrey);
    if (!alpha) {
        return std::nullopt;
    }
    constexpr int kHalf = kWholeSize / 2;
    if (ApplyAlpha<1>(alpha, *bitmap) || (eighths == kHalf && ApplyAlpha<2>(alpha, *bitmap))) {
        return bitmap;
    }
    if (eighths < kWholeSize && bitmap->Width() == InEighths(alpha.width, eighths) &&
        bitmap->Height() == InEighths(alpha.height, eighths)) {
        bitmap->SetAlphaShrunk(alpha.Data(), alpha.width, alpha.height);
        return bitmap;
    }
    return std::nullopt;
}

std::optional<Bitmap> DecodeBitmapArea(std::string_view colorBytes, std::string_view alphaBytes,
                                       const PixelRect& area) {
    std::optional<JpegRows> read = DecodeJpegRowsFast(colorBytes, area.y, area.height);
    if (!read) {
        std::optional<Bitmap> whole = DecodeBitmap(colorBytes, alphaBytes);
        return whole ? std::optional(whole->Cropped(area)) : std::nullopt;
    }
    Bitmap& rows = read->rows;
    if (!alphaBytes.empty()) {
        const Samples alpha(alphaBytes, kGrey);
        if (!alpha || alpha.width != rows.Width() || alpha.height != read->wholeHeight) {
            return std::nullopt;
        }
        for (int y = 0; y < rows.Height(); ++y) {
            const stbi_uc* from = alpha.RowFromBottom(area.y + y);
            Pixel* to = &rows.At(0, y);
            for (int x = 0; x < rows.Width(); ++x) {
                to[x].a = from[x];
            }
        }
    }
    return rows.Cropped({area.x, 0, area.width, area.height});
}

std::string EncodePng(const Bitmap& bitmap) {
    return WritePng(bitmap, kRgba, TopDown(bitmap).Data());
}

std::string EncodeJpeg(const Bitmap& bitmap, int quality) {
    std::string bytes;
    if (!bitmap.IsEmpty()) {
        stbi_write_jpg_to_func(Append, &bytes, bitmap.Width(), bitmap.Height(), kRgba, TopDown(bitmap).Data(),
                               quality);
    }
    return bytes;
}

std::string EncodeAlphaPng(const Bitmap& bitmap) {
    std::vector<std::uint8_t> alpha;
    alpha.reserve(static_cast<std::size_t>(bitmap.Width()) * bitmap.Height());
    for (const Pixel& pixel : TopDown(bitmap)) {
        alpha.push_back(pixel.a);
    }
    return WritePng(bitmap, kGrey, alpha.data());
}

} // namespace wenla
