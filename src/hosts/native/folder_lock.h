/// Keeps a second instance of the game out of a data folder.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace wenla {

/// Another instance of the game has the folder.
class FolderTaken : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The lock is on the folder itself, so it needs no disk space, and it ends with the process.
class FolderLock {
public:
    /// Makes the folder when it is missing. Throws, with a sentence for the player, `FolderTaken` when it is
    /// taken, and a system error when it cannot be opened at all.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

} // namespace wenla
