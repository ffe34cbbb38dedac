/// The numbers and texts that baked files are made of, written and read back.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace wenla {

/// Thrown for baked data that is cut short or makes no sense.
class DamagedData : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ByteWriter {
public:
    void Number(std::uint64_t number);
    void Text(std::string_view text);
    /// As they are, with no length before them.
    void Bytes(std::string_view bytes) { bytes_ += bytes; }

    std::string Take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

/// Trusts nothing: every read either stays inside the bytes or throws `DamagedData`.
class ByteReader {
public:
    /// The bytes must outlive the reader and the views it hands out.
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    std::uint64_t Number();
    std::size_t NumberBelow(std::uint64_t limit);
    /// How many items follow. Each takes a byte at least, so a lie cannot make the caller reserve much.
    std::size_t Count() { return NumberBelow(rest_.size()); }
    std::string_view Text() { return Bytes(Count()); }
    std::string_view Bytes(std::size_t count);
    void ExpectEnd() const;

private:
    std::string_view rest_;
};

} // namespace wenla
