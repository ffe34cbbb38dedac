/*
 * Reads whole files into memory, compares them in chunks and replaces them by way of a draft.
 * Binary mode keeps the bytes as they are on platforms that would translate line ends.
 */
#include "bake/file_io.h"

#include <fmt/core.h>

#include <fstream>
#include <random>

namespace wenla {
namespace fs = std::filesystem;

std::optional<std::string> ReadFileIfAny(const fs::path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file || !fs::is_regular_file(path)) {
        return std::nullopt;
    }
    // The file was opened at its end, so tellg gives its size; seekg(0) then has to come before
    // the read.
    std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    }
    return bytes;
}

bool FileHolds(const fs::path& path, std::string_view bytes) {
    constexpr std::size_t kChunk = 64 * 1024;
    std::ifstream file(path, std::ios::binary);
    std::string chunk(kChunk, '\0');
    // A missing file skips the loop and fails the eof test below. A file that is only a prefix of
    // `bytes` gets to eof with some left over.
    while (file) {
        const auto count = static_cast<std::size_t>(file.read(chunk.data(), kChunk).gcount());
        if (!bytes.starts_with(std::string_view(chunk.data(), count))) {
            return false;
        }
        bytes.remove_prefix(count);
    }
    return file.eof() && bytes.empty();
}

void ReplaceFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // The draft lies in the target's own folder, so the rename stays within one file system.
    const fs::path draft = fmt::format("{}.{:x}.draft", path.string(), std::random_device()());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk shows up in the test below and not
    // after the rename.
    file.close();
    if (!file) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    }
    fs::rename(draft, path);
}

} // namespace wenla
