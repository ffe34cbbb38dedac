/// Bitmaps to and from PNG and JPEG files. Safe to call from any thread.
#pragma once

#include "engine/render/bitmap.h"

#include <optional>
#include <string>
#include <string_view>

namespace wenla {

/// Reads a PNG or a JPEG. Gives nothing for bytes that are neither, or are damaged.
std::optional<Bitmap> DecodeBitmap(std::string_view bytes);

/// Reads the colours from one file and the alpha from another, a grey picture of the same size; without that
/// the colour file's own alpha stands. When fewer eighths of the size will do, the result may have that size,
/// rounded up, where that is quicker; the alpha is then shrunk to it.
std::optional<Bitmap> DecodeBitmap(std::string_view colorBytes, std::string_view alphaBytes,
                                   int eighthsWillDo = kWholeSize);

/// Only the pixels of `area`, from files as the one above reads them. Where the colours are a JPEG, the rows
/// below the area are never read and those above it only skipped; what of the area lies outside the picture
/// comes back transparent.
std::optional<Bitmap> DecodeBitmapArea(std::string_view colorBytes, std::string_view alphaBytes,
                                       const PixelRect& area);

/// An empty bitmap gives no bytes.
std::string EncodePng(const Bitmap& bitmap);

/// Drops the alpha. Quality runs from 1 to 100.
std::string EncodeJpeg(const Bitmap& bitmap, int quality);

/// The alpha alone, as a grey PNG.
std::string EncodeAlphaPng(const Bitmap& bitmap);

} // namespace wenla
