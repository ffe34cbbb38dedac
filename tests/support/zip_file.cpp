/*
 * Builds archives with libzip in a temporary folder and returns their bytes, and generates
 * repeatable pseudo-random data.
 */
#include "support/zip_file.h"

#include "hosts/common/folder_files.h"
#include "hosts/native/folders.h"

#include <zip.h>

#include <cstdint>

namespace wenla {

namespace {

std::string Make(const std::vector<std::pair<std::string, std::string>>& entries, zip_int32_t method) {
    const TemporaryFolder folder;
    zip_t* zip = zip_open((folder.Path() / "made.zip").c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        // The source borrows the entry's bytes without copying or freeing them, so entries must
        // stay alive until zip_close has read them.
        const zip_int64_t index =
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), method, 0);
    }
    // The archive is written only here, so reading it back has to come after.
    zip_close(zip);
    return *FolderFiles(folder.Path()).Read("made.zip");
}

} // namespace

std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
    return Make(entries, ZIP_CM_STORE);
}

std::string Noise(std::size_t bytes) {
    std::string noise(bytes, '\0');
    // Must not be zero: shifts and xors would then yield zero for ever.
    std::uint32_t state = 2463534242;
    for (char& byte : noise) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(state);
    }
    return noise;
}

std::string DeflatedZip(const std::vector<std::pair<std::string, std::string>>& entries) {
    return Make(entries, ZIP_CM_DEFLATE);
}

} // namespace wenla
