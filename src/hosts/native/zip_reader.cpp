#include "hosts/native/zip_reader.h"

#include <zip.h>

#include <stdexcept>

namespace wenla {
namespace {

/// Far more than any package of ours; an archive that unpacks to more is refused.
constexpr std::size_t kMostUnpackedBytes = std::size_t{1} << 30;
constexpr std::size_t kChunkBytes = 64 * 1024;

using OpenArchive = std::unique_ptr<zip_t, void (*)(zip_t*)>;

OpenArchive Open(std::string_view archive) {
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, nullptr);
    zip_t* zip = archive.empty() ? nullptr : zip_open_from_source(source, ZIP_RDONLY, nullptr);
    if (!zip) {
        zip_source_free(source);
        throw std::runtime_error("it is not a ZIP archive");
    }
    return {zip, &zip_discard};
}

/// Reads to the end instead of trusting the stated size, which is also when the checksum is tested.
std::string ReadEntry(zip_t* zip, zip_uint64_t index, std::size_t mostBytes) {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(zip, index, 0), &zip_fclose);
    if (!file) {
        throw std::runtime_error(zip_strerror(zip));
    }
    std::string bytes;
    char chunk[kChunkBytes];
    while (const zip_int64_t count = zip_fread(file.get(), chunk, sizeof chunk)) {
        if (count < 0) {
            throw std::runtime_error(zip_file_strerror(file.get()));
        }
        bytes.append(chunk, static_cast<std::size_t>(count));
        if (bytes.size() > mostBytes) {
            throw std::runtime_error("it is too large");
        }
    }
    return bytes;
}

} // namespace

std::vector<ArchiveEntry> ReadZipArchive(std::string_view archive) {
    const OpenArchive zip = Open(archive);
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(zip.get(), 0));
    std::vector<ArchiveEntry> entries;
    std::size_t bytesLeft = kMostUnpackedBytes;
    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(zip.get(), index, 0);
        if (!name) {
            throw std::runtime_error(zip_strerror(zip.get()));
        }
        if (!std::string_view(name).ends_with('/')) {
            entries.push_back({name, ReadEntry(zip.get(), index, bytesLeft)});
            bytesLeft -= entries.back().bytes.size();
        }
    }
    return entries;
}

} // namespace wenla
