/// JPEG decoding by libjpeg, which browsers' builds lack. It is several times quicker than stb, chiefly
/// because it writes straight into the bitmap and can decode at a smaller size.
#pragma once

#include "engine/render/bitmap.h"

#include <optional>
#include <string_view>

namespace wenla {

/// Gives nothing where the library is missing, and for all that is not a sound JPEG.
/// At that many eighths of the size, rounded up.
std::optional<Bitmap> DecodeJpegFast(std::string_view bytes, int eighths);

/// Some rows of the whole picture, with how tall it is: `count` rows from the `first`, counted from the
/// bottom.
struct JpegRows {
    Bitmap rows;
    int wholeHeight = 0;
};
/// Reads no further than the last row wanted. Gives nothing where the rows do not all lie in the picture.
std::optional<JpegRows> DecodeJpegRowsFast(std::string_view bytes, int first, int count);

} // namespace wenla
