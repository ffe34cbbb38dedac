#include "engine/device/platform.h"

#include "engine/device/memory_files.h"

#include <algorithm>
#include <stdexcept>

namespace wenla {

PlatformStorage PlatformStorage::InMemory() {
    return {nullptr, std::make_unique<MemoryFiles>(), std::make_unique<MemoryFiles>()};
}

Platform::Platform(PlatformStorage storage)
    : settings_(std::move(storage.settings)), files_(std::move(storage.files)),
      builtIn_(std::move(storage.builtIn)) {}

namespace {

/// Deflating packs pictures and sounds hardly at all, and text some ten times; an archive built to fill the
/// device packs a thousand times and more.
constexpr std::uint64_t kMostPacking = 64;
/// Below this, what an archive says is not held against it.
constexpr std::uint64_t kAlwaysAllowedBytes = 32 << 20;
/// Far more than any package of ours.
constexpr std::uint64_t kMostUnpackedBytes = std::uint64_t{1} << 30;

} // namespace

ArchiveLimits ArchiveLimits::Of(std::uint64_t archiveBytes, std::optional<std::uint64_t> largestEntry) {
    const std::uint64_t most =
        std::min(kMostUnpackedBytes, std::max(kAlwaysAllowedBytes, archiveBytes * kMostPacking));
    const std::uint64_t mostEntry = largestEntry ? std::max(kAlwaysAllowedBytes, *largestEntry) : most;
    return {most, std::min(most, mostEntry)};
}

std::vector<ArchiveEntry> Platform::ReadZip(std::string_view, const ArchiveLimits&) {
    throw std::runtime_error("ZIP archives are not available on this platform");
}

} // namespace wenla
