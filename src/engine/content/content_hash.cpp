/*
 * Hashes bytes with 128-bit XXH3 and seals them as two texts, hash then content, which `Unseal`
 * reads back in that order, allowing nothing after them.
 */
#include "engine/content/content_hash.h"

#include "engine/content/byte_stream.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

#include <cinttypes>
#include <cstdio>

namespace wenla {

std::string ContentHash(std::string_view bytes) {
    const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
    // Two digits for each of the 16 bytes and one place for the terminating null make 33; the zero
    // padding keeps short halves at 16 digits.
    char digits[2 * sizeof hash + 1];
    std::snprintf(digits, sizeof digits, "%016" PRIx64 "%016" PRIx64, hash.high64, hash.low64);
    return digits;
}

std::string Seal(std::string_view bytes) {
    ByteWriter writer;
    writer.Text(ContentHash(bytes));
    writer.Text(bytes);
    return writer.Take();
}

std::string_view Unseal(std::string_view sealed) {
    ByteReader reader(sealed);
    const std::string_view hash = reader.Text();
    const std::string_view bytes = reader.Text();
    reader.ExpectEnd();
    if (hash != ContentHash(bytes)) {
        throw DamagedData("its hash does not match");
    }
    return bytes;
}

} // namespace wenla
