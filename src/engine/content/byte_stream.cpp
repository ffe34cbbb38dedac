/*
 * Writes and reads numbers of varying length, and writes text with its length in front. The
 * reading functions take their input through `Bytes`, which checks what is left, so data that is
 * cut short ends in `DamagedData`.
 */
#include "engine/content/byte_stream.h"

namespace wenla {
namespace {

// A number is written seven bits a byte, lowest first; the top bit says that more follow.
constexpr int kBitsPerByte = 7;
constexpr unsigned kMoreFollows = 1u << kBitsPerByte;
constexpr int kNumberBits = 64;

} // namespace

void ByteWriter::Number(std::uint64_t number) {
    // 300 is written as 172, which is 44 with the top bit set, and then 2. Reading gives 44 + 2 *
    // 128 = 300.
    for (; number >= kMoreFollows; number >>= kBitsPerByte) {
        bytes_ += static_cast<char>(number % kMoreFollows | kMoreFollows);
    }
    bytes_ += static_cast<char>(number);
}

void ByteWriter::Text(std::string_view text) {
    Number(text.size());
    Bytes(text);
}

std::uint64_t ByteReader::Number() {
    std::uint64_t number = 0;
    // At most ten bytes, with shifts from 0 to 63; a tenth that says more follow is refused.
    for (int shift = 0; shift < kNumberBits; shift += kBitsPerByte) {
        const auto byte = static_cast<unsigned char>(Bytes(1).front());
        number |= std::uint64_t{byte % kMoreFollows} << shift;
        if (byte < kMoreFollows) {
            return number;
        }
    }
    throw DamagedData("a number never ends");
}

// The limit itself is refused too, so a count of items can be passed to read an index.
std::size_t ByteReader::NumberBelow(std::uint64_t limit) {
    const std::uint64_t number = Number();
    if (number >= limit) {
        throw DamagedData("a number is out of range");
    }
    return static_cast<std::size_t>(number);
}

std::string_view ByteReader::Bytes(std::size_t count) {
    if (count > rest_.size()) {
        throw DamagedData("it is cut short");
    }
    // A view into the data being read, not a copy, so it must not outlive that data.
    const std::string_view bytes = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return bytes;
}

void ByteReader::ExpectEnd() const {
    if (!rest_.empty()) {
        throw DamagedData("it goes on after its end");
    }
}

} // namespace wenla
