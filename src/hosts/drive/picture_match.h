/// Compares a picture with a stored one.
#pragma once

#include "engine/render/bitmap.h"

#include <filesystem>

namespace wenla {

/// Throws when they differ by more than graphics drivers do among themselves, and then leaves the expected,
/// actual and difference pictures in `evidenceFolder`. To accept a change, copy the actual over the stored
/// one.
void MatchPicture(const Bitmap& actual, const std::filesystem::path& stored,
                  const std::filesystem::path& evidenceFolder);

} // namespace wenla
