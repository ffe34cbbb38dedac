/*
 * Decodes the stored picture, counts the pixels in which the new one departs from it, and throws
 * when there are too many. No file is written unless the match fails, and then the pictures are in
 * place before the exception leaves. A stored file that cannot be decoded, or has another size,
 * fails as well, with only the new picture left behind.
 */
#include "hosts/drive/picture_match.h"

#include "engine/render/bitmap_codec.h"
#include "hosts/common/folder_files.h"
#include "hosts/drive/drive_error.h"

#include <algorithm>

namespace wenla {
namespace {

/// Drivers round and filter a little differently, and may disagree on a few pixels of an edge.
constexpr int kChannelTolerance = 12;
constexpr int kPixelsTolerated = 20;

constexpr Pixel kDiffers{255, 0, 0, 255};
constexpr std::uint8_t kFadedAlpha = 48;

// The widest gap in one channel decides, not the sum: gaps of 12 in all four still match, a single
// gap of 13 does not.
bool Differs(Pixel a, Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) >
           kChannelTolerance;
}

} // namespace

void MatchPicture(const Bitmap& actual, const std::filesystem::path& stored,
                  const std::filesystem::path& evidenceFolder) {
    const auto keep = [&](const char* role, const Bitmap& picture) {
        const std::filesystem::path file = evidenceFolder / (stored.stem().string() + '-' + role + ".png");
        WriteWholeFile(file, EncodePng(picture));
        return file.string();
    };
    const std::optional<Bitmap> expected =
        DecodeBitmap(FolderFiles(stored.parent_path()).Read(stored.filename().string()).value_or(""));
    if (!expected || expected->Area() != actual.Area()) {
        throw DriveError("{} is no picture of {}x{}; the screen is in {}", stored.string(), actual.Width(),
                         actual.Height(), keep("actual", actual));
    }

    Bitmap difference = actual;
    int count = 0;
    const Pixel* wanted = expected->Data();
    for (Pixel& pixel : difference) {
        if (Differs(pixel, *wanted++)) {
            pixel = kDiffers;
            ++count;
        } else {
            // The colour stays, so matching parts show faintly around the solid red.
            pixel.a = kFadedAlpha;
        }
    }
    if (count > kPixelsTolerated) {
        keep("expected", *expected);
        keep("actual", actual);
        throw DriveError("{} pixels differ from {}; see {} and the pictures beside it", count,
                         stored.string(), keep("difference", difference));
    }
}

} // namespace wenla
