/// Reads ZIP archives with libzip.
#pragma once

#include "engine/device/platform.h"

namespace wenla {

/// The archive's files, without its folders. Throws when it is no sound archive, or holds more than
/// `limits`; then no more than they allow has been unpacked.
std::vector<ArchiveEntry> ReadZipArchive(std::string_view archive, const ArchiveLimits& limits);

} // namespace wenla
