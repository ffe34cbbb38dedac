/// Chooses how an atlas page is stored, and encodes it.
#pragma once

#include <string>

namespace wenla {

class Bitmap;

struct EncodedPage {
    /// A PNG with alpha, or a JPEG.
    std::string colour;
    bool isJpeg = false;
    /// A grey PNG that goes with a JPEG; empty when the page is opaque.
    std::string alpha;
};

/// Takes straight colours. A page is an exact PNG when `lossless` asks for it or that costs little, and
/// otherwise a JPEG, with its alpha beside it; together they weigh about 40% of the PNG.
EncodedPage EncodePage(const Bitmap& page, bool lossless);

} // namespace wenla
