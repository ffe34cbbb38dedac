/*
 * Claims a folder for one process by an exclusive flock on the folder's own descriptor, which
 * stays open from constructor to destructor. A lock held elsewhere is refused at once, without
 * waiting.
 */
#include "hosts/native/folder_lock.h"

#include "engine/core/format.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace wenla {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Closed on exec, so that a program started from here does not inherit the lock and outlive
    // the game with it.
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
        // If making the folder failed, that says more than the open that failed after it.
        const std::error_code cause = error ? error : std::error_code(errno, std::generic_category());
        throw std::system_error(cause, Format("The data folder {} cannot be used", folder.string()));
    }
    // A file system with no locks at all is no reason to refuse the player.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws.
        close(descriptor_);
        throw FolderTaken(Format("Another instance of the game is already running on the data folder {}.",
                                 folder.string()));
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

} // namespace wenla
