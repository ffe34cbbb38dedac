/*
 * Keeps a flat map from whole path to bytes, where a folder exists only as the part of a key
 * before a slash. List finds a folder's files by that prefix, and Remove uses it to delete
 * everything below a name. Setting full or readOnly makes Write fail, so that callers can be
 * tested against a failing disk.
 */
#include "engine/device/memory_files.h"

#include "engine/core/log.h"

namespace wenla {

std::optional<std::string> MemoryFiles::ReadRange(std::string_view name, std::int64_t offset,
                                                  std::int64_t length) const {
    // Must come first: the lookup below is dereferenced unchecked, and substr throws for an offset
    // past the end.
    if (!HoldsRange(name, offset, length)) {
        return std::nullopt;
    }
    return files_.find(name)->second.substr(static_cast<std::size_t>(offset),
                                            static_cast<std::size_t>(length));
}

bool MemoryFiles::Write(std::string_view name, std::string_view bytes) {
    if (full || readOnly || !IsSafeName(name)) {
        Log::Warning("Could not write {}", name);
        return false;
    }
    files_[std::string(name)] = bytes;
    return true;
}

std::optional<std::int64_t> MemoryFiles::Size(std::string_view name) const {
    const auto found = files_.find(name);
    if (found == files_.end()) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(found->second.size());
}

bool MemoryFiles::Remove(std::string_view name) {
    // List returns copies of the names, so erasing does not disturb this loop.
    for (const std::string& inner : List(name)) {
        files_.erase(inner);
    }
    files_.erase(std::string(name));
    return IsSafeName(name);
}

bool MemoryFiles::Rename(std::string_view from, std::string_view to) {
    if (!Exists(from) || !IsSafeName(to)) {
        return false;
    }
    // Taken out before the target is assigned, so a file renamed to its own name keeps its bytes.
    auto file = files_.extract(std::string(from));
    files_[std::string(to)] = std::move(file.mapped());
    return true;
}

std::vector<std::string> MemoryFiles::List(std::string_view folder) const {
    // With the slash, "save" lists "save/a" and "save/b/c" but not "saves/a".
    const std::string prefix = std::string(folder) + '/';
    std::vector<std::string> names;
    for (const auto& file : files_) {
        if (file.first.starts_with(prefix)) {
            names.push_back(file.first);
        }
    }
    return names;
}

std::string MemoryFiles::FullPath(std::string_view name) const {
    return "data/" + std::string(name);
}

std::optional<std::int64_t> MemoryFiles::FreeSpace() const {
    constexpr std::int64_t kRoomOfATest = std::int64_t{1} << 30;
    return full ? 0 : kRoomOfATest;
}

} // namespace wenla
