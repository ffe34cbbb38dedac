#include "hosts/native/folder_lock.h"

#include "engine/core/format.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace wenla {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
        throw std::runtime_error(Format("The data folder {} cannot be used: {}.", folder.string(),
                                        error ? error.message() : std::strerror(errno)));
    }
    // A file system with no locks at all is no reason to refuse the player.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw std::runtime_error(Format(
            "Another instance of the game is already running on the data folder {}.", folder.string()));
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

} // namespace wenla
