/*
 * Wraps an stb_vorbis decoder over a whole file in memory. The decoder reads straight from those
 * bytes, so the reader keeps a share of them for as long as it lives. `Read` goes on from where
 * the last one ended, until `Rewind`.
 */
#include "engine/audio/vorbis_reader.h"

#include <stdexcept>

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>

namespace wenla {

// The decoder must be opened from `file_`, which is declared and so set first; `file` has been
// moved from by then.
VorbisReader::VorbisReader(std::shared_ptr<const std::vector<std::uint8_t>> file)
    : file_(std::move(file)),
      decoder_(stb_vorbis_open_memory(file_->data(), static_cast<int>(file_->size()), nullptr, nullptr)) {
    if (!decoder_) {
        throw std::runtime_error("the sound is not Ogg Vorbis");
    }
}

VorbisReader::~VorbisReader() {
    stb_vorbis_close(decoder_);
}

int VorbisReader::Channels() const {
    return stb_vorbis_get_info(decoder_).channels;
}

int VorbisReader::SampleRate() const {
    return static_cast<int>(stb_vorbis_get_info(decoder_).sample_rate);
}

size_t VorbisReader::Frames() const {
    return stb_vorbis_stream_length_in_samples(decoder_);
}

size_t VorbisReader::Read(std::span<int16_t> samples) {
    // The decoder takes the room in samples but returns frames for each channel: 4096 samples of
    // stereo come back as at most 2048.
    const int frames = stb_vorbis_get_samples_short_interleaved(decoder_, Channels(), samples.data(),
                                                                static_cast<int>(samples.size()));
    return static_cast<size_t>(frames) * Channels();
}

void VorbisReader::Rewind() {
    stb_vorbis_seek_start(decoder_);
}

} // namespace wenla
