/*
 * Computes the SHA-256 digest of a byte string. Sha256 pads a copy of the message to whole blocks,
 * passes them in order to Absorb, which mixes each into a running state of eight words, and prints
 * the final state. Nothing is kept between calls.
 */
#include "engine/core/sha256.h"

#include "engine/core/format.h"

#include <array>
#include <bit>
#include <cstdint>

// Written out from FIPS 180-4, since no packaged library builds for both the desktop and the browser.

namespace wenla {

namespace {

using Word = std::uint32_t;
using State = std::array<Word, 8>;

constexpr std::size_t kBlockBytes = 64;
constexpr std::size_t kLengthBytes = 8;
constexpr State kInitial = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                            0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
constexpr std::array<Word, 64> kRounds = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// Reads exactly kBlockBytes from the block, so a shorter one must not be passed.
void Absorb(State& state, std::string_view block) {
    using std::rotr;
    std::array<Word, kRounds.size()> w{};
    for (std::size_t i = 0; i < kBlockBytes; ++i) {
        // First byte highest: 61 62 63 80 becomes 0x61626380. Without the cast, a signed char of
        // 0x80 or above would extend its sign over the bytes before it.
        w[i / 4] = w[i / 4] << 8 | static_cast<unsigned char>(block[i]);
    }
    for (std::size_t i = kBlockBytes / 4; i < w.size(); ++i) {
        // The shift binds tighter than the exclusive or, so it applies to its own word alone. Sums
        // wrap at 32 bits, as the algorithm requires.
        w[i] = w[i - 16] + (rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ w[i - 15] >> 3) + w[i - 7] +
               (rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ w[i - 2] >> 10);
    }
    State working = state;
    for (std::size_t i = 0; i < w.size(); ++i) {
        const auto [a, b, c, d, e, f, g, h] = working;
        const Word t1 =
            h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRounds[i] + w[i];
        const Word t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        working = {t1 + t2, a, b, c, d + t1, e, f, g};
    }
    // Adding to the old state, rather than replacing it, carries the earlier blocks into the
    // result.
    for (std::size_t i = 0; i < state.size(); ++i) {
        state[i] += working[i];
    }
}

} // namespace

std::string Sha256(std::string_view bytes) {
    std::string padded = std::string(bytes) + '\x80';
    // Leaves room for the length. A message of 3 bytes is 4 with the marker and gets 52 zeros,
    // which makes one block; one of 56 bytes gets 63 zeros and takes two.
    while ((padded.size() + kLengthBytes) % kBlockBytes != 0) {
        padded += '\0';
    }
    const std::uint64_t bits = std::uint64_t{bytes.size()} * 8;
    // Highest byte first: 3 bytes are 24 bits, written as seven zero bytes and 0x18.
    for (std::size_t byte = kLengthBytes; byte-- > 0;) {
        padded += static_cast<char>(bits >> 8 * byte);
    }

    State state = kInitial;
    for (std::size_t offset = 0; offset < padded.size(); offset += kBlockBytes) {
        Absorb(state, std::string_view(padded).substr(offset, kBlockBytes));
    }
    std::string digits;
    for (const Word word : state) {
        // The fixed width keeps leading zeros, without which the digest would come out shorter.
        digits += Format("{:08x}", word);
    }
    return digits;
}

} // namespace wenla
