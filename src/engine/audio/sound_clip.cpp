/*
 * Holds a sound as compressed bytes and decodes them on demand. A clip with a `file` fetches its
 * bytes at the first `Encoded` and gives them up in `OnSweep`, to be fetched again when next
 * needed. Readers share the bytes, so a sweep does not take them from one that is still decoding.
 */
#include "engine/audio/sound_clip.h"

#include "engine/assets/assets.h"
#include "engine/audio/vorbis_reader.h"
#include "engine/types/type_table.h"

namespace wenla {

void SoundClip::Describe(TypeTable<SoundClip>& type) {
    type.Required("file", &SoundClip::file)
        .Required("seconds", &SoundClip::seconds)
        .Field("sampleRate", &SoundClip::sampleRate)
        .Field("channels", &SoundClip::channels);
}

Ref<SoundClip> SoundClip::Create(Bytes encoded) {
    const Ref<SoundClip> clip = Assets::Create<SoundClip>();
    clip->encoded_ = std::make_shared<const Bytes>(std::move(encoded));
    try {
        const VorbisReader header(clip->encoded_);
        clip->sampleRate = header.SampleRate();
        clip->channels = header.Channels();
        // `Samples` counts every channel, so 88200 samples in 2 channels at 44100 make 1 second.
        // The rate and channels must be set first.
        clip->seconds = static_cast<float>(clip->Samples().size()) / static_cast<float>(clip->channels) /
                        static_cast<float>(clip->sampleRate);
    } catch (const std::runtime_error&) {
        return {};
    }
    return clip;
}

void SoundClip::OnSweep() {
    // A clip from `Create` without a file could not get its bytes back.
    if (!file.empty()) {
        encoded_.reset();
    }
}

std::shared_ptr<const Bytes> SoundClip::Encoded() {
    if (!encoded_) {
        std::optional<Bytes> bytes = Assets::Store().File(file);
        if (!bytes) {
            throw std::runtime_error("the sound file " + file + " is not on the device");
        }
        encoded_ = std::make_shared<const Bytes>(std::move(*bytes));
    }
    return encoded_;
}

std::vector<float> SoundClip::Samples() {
    constexpr float kFullScale = 32768;
    constexpr size_t kChunkSamples = 4096;
    VorbisReader reader(Encoded());
    std::vector<float> samples;
    std::int16_t chunk[kChunkSamples];
    while (const size_t count = reader.Read(chunk)) {
        for (size_t index = 0; index < count; ++index) {
            // -32768 becomes exactly -1, while the highest sample, 32767, stays just below 1.
            samples.push_back(chunk[index] / kFullScale);
        }
    }
    return samples;
}

} // namespace wenla
