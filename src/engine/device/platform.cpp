#include "engine/device/platform.h"

#include "engine/device/memory_files.h"

#include <stdexcept>

namespace wenla {

PlatformStorage PlatformStorage::InMemory() {
    return {nullptr, std::make_unique<MemoryFiles>(), std::make_unique<MemoryFiles>()};
}

Platform::Platform(PlatformStorage storage)
    : settings_(std::move(storage.settings)), files_(std::move(storage.files)),
      builtIn_(std::move(storage.builtIn)) {}

std::vector<ArchiveEntry> Platform::ReadZip(std::string_view) {
    throw std::runtime_error("ZIP archives are not available on this platform");
}

} // namespace wenla
