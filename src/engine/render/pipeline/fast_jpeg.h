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

} // namespace wenla
