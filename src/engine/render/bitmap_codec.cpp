#include "engine/render/bitmap_codec.h"

// A damaged header must not make us ask for gigabytes.
#define STBI_MAX_DIMENSIONS 8192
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
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <climits>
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

std::string WritePng(const Bitmap& shape, int channels, const void* rowsFromTop) {
    std::string bytes;
    if (!shape.IsEmpty()) {
        stbi_write_png_to_func(Append, &bytes, shape.Width(), shape.Height(), channels, rowsFromTop, 0);
    }
    return bytes;
}

} // namespace

std::optional<Bitmap> DecodeBitmap(std::string_view bytes) {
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

std::optional<Bitmap> DecodeBitmap(std::string_view colorBytes, std::string_view alphaBytes) {
    std::optional<Bitmap> bitmap = DecodeBitmap(colorBytes);
    const Samples alpha(alphaBytes, kGrey);
    if (!bitmap || !alpha || alpha.width != bitmap->Width() || alpha.height != bitmap->Height()) {
        return std::nullopt;
    }
    for (int y = 0; y < alpha.height; ++y) {
        const stbi_uc* from = alpha.RowFromBottom(y);
        Pixel* to = &bitmap->At(0, y);
        for (int x = 0; x < alpha.width; ++x) {
            to[x].a = from[x];
        }
    }
    return bitmap;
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
