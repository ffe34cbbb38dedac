/*
 * Unpacks a ZIP archive held in memory into a list of names and contents. The archive's own
 * listing is held against the limits first, and only then is each file unpacked and held to the
 * size it stated. The two steps depend on each other: the stated sizes bound the total, and the
 * reading keeps each file to its stated size. A failure at any step throws, so the caller never
 * gets part of an archive.
 */
#include "hosts/native/zip_reader.h"

#include "engine/core/format.h"

#include <zip.h>

#include <stdexcept>

namespace wenla {
namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

using OpenArchive = std::unique_ptr<zip_t, void (*)(zip_t*)>;

OpenArchive Open(std::string_view archive) {
    // The 0 tells libzip not to free the bytes. It does not copy them either, so `archive` must
    // stay alive for as long as the returned handle.
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, nullptr);
    zip_t* zip = archive.empty() ? nullptr : zip_open_from_source(source, ZIP_RDONLY, nullptr);
    if (!zip) {
        // libzip takes the source over only when opening succeeds; until then it is ours to free.
        zip_source_free(source);
        throw std::runtime_error("it is not a ZIP archive");
    }
    return {zip, &zip_discard};
}

struct File {
    zip_uint64_t index = 0;
    std::string name;
    /// As the archive says.
    std::uint64_t size = 0;
};

/// The files, without folders, once it is clear that what they say they hold is within the limits.
std::vector<File> ListFiles(zip_t* zip, const ArchiveLimits& limits) {
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(zip, 0));
    // Folders count here too, as they are left out only further down.
    if (count > limits.mostEntries) {
        throw std::runtime_error(Format("it holds {} files, more than {}", count, limits.mostEntries));
    }
    std::vector<File> files;
    std::uint64_t total = 0;
    for (zip_uint64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        // libzip flags which fields it could fill in, so name and size are used only once their
        // flags are set.
        if (zip_stat_index(zip, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE)) {
            throw std::runtime_error(zip_strerror(zip));
        }
        if (std::string_view(stat.name).ends_with('/')) {
            continue;
        }
        if (stat.size > limits.mostEntryBytes) {
            throw std::runtime_error(Format("{} would unpack to {} bytes, more than {}", stat.name, stat.size,
                                            limits.mostEntryBytes));
        }
        total += stat.size;
        // Tested after each addition, so the listing stops at the first file too many. With 250
        // bytes allowed, three files of 100 give 100, 200, then 300, and the third throws.
        if (total > limits.mostBytes) {
            throw std::runtime_error(Format("it would unpack to more than {} bytes", limits.mostBytes));
        }
        files.push_back({index, stat.name, stat.size});
    }
    return files;
}

/// Reads to the end instead of trusting the stated size, which is also when the checksum is tested.
std::string ReadEntry(zip_t* zip, const File& entry) {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(zip, entry.index, 0),
                                                                 &zip_fclose);
    if (!file) {
        throw std::runtime_error(zip_strerror(zip));
    }
    std::string bytes;
    // The stated size has already passed `mostEntryBytes`, which bounds this reservation.
    bytes.reserve(entry.size);
    char chunk[kChunkBytes];
    // Zero ends the loop, while a negative count, which means an error, enters the body and
    // throws.
    while (const zip_int64_t count = zip_fread(file.get(), chunk, sizeof chunk)) {
        if (count < 0) {
            throw std::runtime_error(zip_file_strerror(file.get()));
        }
        bytes.append(chunk, static_cast<std::size_t>(count));
        // Tested after every chunk, so at most one chunk beyond the stated size is ever held.
        if (bytes.size() > entry.size) {
            throw std::runtime_error(Format("{} holds more than it says", entry.name));
        }
    }
    return bytes;
}

} // namespace

std::vector<ArchiveEntry> ReadZipArchive(std::string_view archive, const ArchiveLimits& limits) {
    const OpenArchive zip = Open(archive);
    std::vector<ArchiveEntry> entries;
    for (const File& file : ListFiles(zip.get(), limits)) {
        entries.push_back({file.name, ReadEntry(zip.get(), file)});
    }
    return entries;
}

} // namespace wenla
