/*
 * Gives a test a temporary folder tree with content, output and cache, bakes it on request and
 * reads results back into memory.
 */
#include "support/content_folder.h"

#include "bake/file_io.h"
#include "game/game_types.h"

#include <random>

namespace wenla {
namespace fs = std::filesystem;

// The random suffix keeps tests that run side by side out of each other's folders.
ContentFolder::ContentFolder(const Files& files)
    : root_(fs::temp_directory_path() / ("wenla-content-" + std::to_string(std::random_device()()))) {
    options.content = root_ / "content";
    options.output = root_ / "output";
    options.cache = root_ / "cache";
    fs::create_directories(options.content);
    Write(files);
}

ContentFolder::~ContentFolder() {
    std::error_code ignored;
    // With an error code the removal does not throw, which a destructor must not do.
    fs::remove_all(root_, ignored);
}

void ContentFolder::Write(const Files& files) const {
    for (const auto& [path, text] : files) {
        ReplaceFile(options.content / path, text);
    }
}

BakeResult ContentFolder::Bake() const {
    RegisterAllTypes();
    return BakeContent(options);
}

// Reads one level only, keyed by bare file name.
MemoryFiles ContentFolder::FilesIn(const fs::path& folder) {
    MemoryFiles files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        files.Write(entry.path().filename().string(), *ReadFileIfAny(entry.path()));
    }
    return files;
}

} // namespace wenla
