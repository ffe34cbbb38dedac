/*
 * Keeps named data as files below one root folder. Writing goes through a finished draft that is
 * renamed over the target, so a reader finds either the old content or the new, whole.
 * WriteWholeFile throws, but Write turns its system errors into a logged warning and false. Write,
 * Remove and Rename tell the host through NoteChange once they have touched the disk.
 */
#include "hosts/common/folder_files.h"

#include "engine/core/log.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>

namespace wenla {
namespace fs = std::filesystem;
namespace {

using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

bool WriteThrough(const fs::path& path, std::string_view bytes) {
    const OpenFile file(std::fopen(path.c_str(), "wb"), &std::fclose);
    // fwrite reports 0 for an empty block, so empty content skips it and counts as written. fflush
    // must precede fsync: the first hands the C library's buffer to the system, the second makes
    // the system store it.
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

} // namespace

void WriteWholeFile(const fs::path& target, std::string_view bytes) {
    // The rename below would put a plain file in the place of a device or a pipe.
    if (fs::is_other(target)) {
        throw std::system_error(std::make_error_code(std::errc::operation_not_supported), target.string());
    }
    // A bare file name has an empty parent path, and so no folder to make.
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path());
    }
    // Two programs may write the same file at once (two play scripts taking the same picture): each
    // writes a draft of its own, and the last rename wins whole.
    const fs::path draft = target.string() + ".draft" + std::to_string(getpid());
    // The draft lies in the target's own folder, because a rename replaces a file in one step only
    // within a file system.
    if (!WriteThrough(draft, bytes) || std::rename(draft.c_str(), target.c_str()) != 0) {
        // Kept before the draft is removed, since that call may set errno too.
        const int cause = errno;
        std::remove(draft.c_str());
        throw std::system_error(cause, std::generic_category(), target.string());
    }
}

FolderFiles::FolderFiles(fs::path root, std::function<void()> onChanged)
    : root_(std::move(root)), onChanged_(std::move(onChanged)) {}

std::optional<std::string> FolderFiles::ReadRange(std::string_view name, std::int64_t offset,
                                                  std::int64_t length) const {
    // Checked before length sizes the buffer below.
    if (!HoldsRange(name, offset, length)) {
        return std::nullopt;
    }
    const OpenFile file(std::fopen((root_ / name).c_str(), "rb"), &std::fclose);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    // The file may change after the check; a short read gives nothing instead of part of the
    // range.
    if (!file || fseeko(file.get(), offset, SEEK_SET) != 0 ||
        std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        return std::nullopt;
    }
    return bytes;
}

bool FolderFiles::Write(std::string_view name, std::string_view bytes) {
    if (!IsSafeName(name)) {
        Log::Warning("Could not write {}: it is not a name inside the data folder", name);
        return false;
    }
    try {
        WriteWholeFile(root_ / name, bytes);
    } catch (const std::system_error& error) {
        // Folder errors arrive here as well, as filesystem_error derives from system_error.
        Log::Warning("Could not write {}: {}", name, error.code().message());
        return false;
    }
    NoteChange();
    return true;
}

std::optional<std::int64_t> FolderFiles::FreeSpace() const {
    std::error_code error;
    const fs::space_info space = fs::space(root_, error);
    // The space open to an ordinary process, which can be less than all that is free.
    return error ? std::nullopt : std::optional(static_cast<std::int64_t>(space.available));
}

std::optional<std::int64_t> FolderFiles::Size(std::string_view name) const {
    std::error_code error;
    if (!IsSafeName(name) || !fs::is_regular_file(root_ / name, error)) {
        return std::nullopt;
    }
    const std::uintmax_t size = fs::file_size(root_ / name, error);
    return error ? std::nullopt : std::optional(static_cast<std::int64_t>(size));
}

bool FolderFiles::Remove(std::string_view name) {
    if (!IsSafeName(name)) {
        return false;
    }
    std::error_code error;
    // Takes a folder with its contents. A name that does not exist is no error, so the result is
    // still true.
    fs::remove_all(root_ / name, error);
    // Told even after an error, because part of a folder may already be gone.
    NoteChange();
    return !error;
}

bool FolderFiles::Rename(std::string_view from, std::string_view to) {
    if (!Exists(from) || !IsSafeName(to)) {
        return false;
    }
    std::error_code error;
    fs::create_directories((root_ / to).parent_path(), error);
    // Overwrites the error of the line above, so a folder that could not be made shows up as a
    // failed rename.
    fs::rename(root_ / from, root_ / to, error);
    NoteChange();
    return !error;
}

std::vector<std::string> FolderFiles::List(std::string_view folder) const {
    std::vector<std::string> names;
    if (!IsSafeName(folder)) {
        return names;
    }
    std::error_code error;
    // A folder that cannot be opened gives an empty list; an error while stepping ends the walk
    // with the names found so far.
    for (fs::recursive_directory_iterator entry(root_ / folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error)) {
            // Relative to the root and not to the folder asked for, so a listed name can be passed
            // straight to the other methods.
            names.push_back(entry->path().lexically_relative(root_).generic_string());
        }
    }
    // A directory walk has no set order.
    std::sort(names.begin(), names.end());
    return names;
}

std::string FolderFiles::FullPath(std::string_view name) const {
    return (root_ / name).string();
}

void FolderFiles::NoteChange() const {
    if (onChanged_) {
        onChanged_();
    }
}

} // namespace wenla
