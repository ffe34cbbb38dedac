/// Decodes Ogg Vorbis a piece at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct stb_vorbis;

namespace wenla {

class VorbisReader {
public:
    /// Throws when the bytes are not Ogg Vorbis.
    explicit VorbisReader(std::shared_ptr<const std::vector<std::uint8_t>> file);
    ~VorbisReader();
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;

    int Channels() const;
    int SampleRate() const;
    /// How long the whole sound is, in frames of all its channels.
    size_t Frames() const;

    /// Fills the start of `samples`, channels interleaved, and returns how many there were: 0 at the end.
    size_t Read(std::span<int16_t> samples);
    void Rewind();

private:
    std::shared_ptr<const std::vector<std::uint8_t>> file_;
    stb_vorbis* decoder_;
};

} // namespace wenla
