/// Reads ZIP archives with libzip.
#pragma once

#include "engine/device/platform.h"

namespace wenla {

/// The archive's files, without its folders. Throws when it is no sound archive.
std::vector<ArchiveEntry> ReadZipArchive(std::string_view archive);

} // namespace wenla
