/// Turns a content folder into checked packs and their catalogue.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace wenla {

struct BakeOptions {
    std::filesystem::path content;
    std::filesystem::path output;
    /// Where the packs go that may be downloaded; empty to keep them with the others.
    std::filesystem::path remoteOutput = {};
    /// Empty for no cache.
    std::filesystem::path cache = {};
    /// Told of each file that was not in the cache, once it is baked. Never called by two threads at once.
    std::function<void(std::size_t done, std::size_t count, const std::string& path)> onProgress = {};
};

struct BakeResult {
    struct SourceSize {
        std::string path;
        std::string pack;
        bool remote = false;
        std::size_t bytes = 0;
    };

    /// Each reads "file:line: message", with the file below the content folder. Sorted by file and line.
    /// When there are any, nothing was written.
    std::vector<std::string> errors;
    /// What each source put in each pack.
    std::vector<SourceSize> sizes;
    std::size_t sourceCount = 0;
    /// How many of them were not in the cache.
    std::size_t bakedCount = 0;
};

/// The types that the content names must be registered, and no `Engine` may exist meanwhile.
/// Throws when a folder cannot be read or written.
BakeResult BakeContent(const BakeOptions& options);

} // namespace wenla
