/// Keeps a second instance of the game out of a data folder.
#pragma once

#include <filesystem>

namespace wenla {

/// The lock is on the folder itself, so it needs no disk space, and it ends with the process.
class FolderLock {
public:
    /// Makes the folder when it is missing. Throws, with a sentence for the player, when it is taken.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

} // namespace wenla
