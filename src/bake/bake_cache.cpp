/*
 * Stores each baked source in a file named by its key, so that a later bake can read it back.
 * Fetch and Keep reach the same file through PathOf. Fetch renews the file's time on a hit, and
 * Prune deletes by that time. A std::runtime_error while reading, decoding or writing costs only a
 * rebake.
 */
#include "bake/bake_cache.h"

#include "bake/file_io.h"
#include "engine/content/content_hash.h"

#include <fmt/core.h>

#include <cstdlib>
#include <map>

namespace wenla {
namespace fs = std::filesystem;
namespace {

constexpr std::chrono::weeks kKeptUnused{3};
constexpr const char* kEntryExtension = ".baked";

/// A hash of the code of each step folder, so that changing a step rebakes its files.
const std::map<std::string_view, std::string_view> kCodeFingerprints = {
#include "code_fingerprints.inc"
};

fs::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

fs::path BakeCache::DefaultFolder() {
    if (const fs::path chosen = FromEnvironment("WENLA_BAKE_CACHE"); !chosen.empty()) {
        return chosen;
    }
    // An unset variable gives an empty path, which is not absolute, so it falls through to HOME as
    // a relative one does.
    if (const fs::path caches = FromEnvironment("XDG_CACHE_HOME"); caches.is_absolute()) {
        return caches / "wenla/bake";
    }
    const fs::path home = FromEnvironment("HOME");
    // Without HOME the result stays empty, which turns the cache off instead of making a folder
    // under the working directory.
    return home.empty() ? home : home / ".cache/wenla/bake";
}

std::string BakeCache::KeyOf(const BakeStep& step, const SourceFile& source) {
    // The path is hashed too, so equal bytes at two paths get two entries.
    return ContentHash(fmt::format("{} {} {}", kCodeFingerprints.at(step.CodeFolder()),
                                   ContentHash(source.bytes), source.path));
}

fs::path BakeCache::PathOf(const std::string& key) const {
    return folder_ / (key + kEntryExtension);
}

bool BakeCache::Fetch(const std::string& key, BakedSource& baked) const {
    try {
        const std::optional<std::string> bytes = folder_.empty() ? std::nullopt : ReadFileIfAny(PathOf(key));
        if (!bytes) {
            return false;
        }
        baked.Decode(*bytes);
    } catch (const std::runtime_error&) {
        return false;
    }
    std::error_code ignored;
    fs::last_write_time(PathOf(key), fs::file_time_type::clock::now(), ignored);
    return true;
}

void BakeCache::Keep(const std::string& key, const BakedSource& baked) const {
    try {
        if (!folder_.empty()) {
            ReplaceFile(PathOf(key), baked.Encode());
        }
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "Not cached: {}\n", error.what());
    }
}

void BakeCache::Prune() const {
    const fs::file_time_type oldest = fs::file_time_type::clock::now() - kKeptUnused;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
        // On failure last_write_time returns the smallest time, which would pass for old, so the
        // error is tested after it and the entry is kept.
        if (entry.path().extension() == kEntryExtension && entry.last_write_time(error) < oldest && !error) {
            fs::remove(entry.path(), error);
        }
    }
}

} // namespace wenla
