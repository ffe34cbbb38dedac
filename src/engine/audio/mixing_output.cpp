#include "engine/audio/mixing_output.h"

#include "engine/audio/sound_clip.h"
#include "engine/audio/vorbis_reader.h"

#include <algorithm>

namespace wenla {
namespace {

/// Every clip is decoded as it plays, a little at a time, so that neither starting nor holding one costs
/// much. A voice holds up to about three seconds ahead, enough to play through a frame that loads a scene.
constexpr size_t kChunkFrames = 8192;
constexpr size_t kMostFramesAhead = 16 * kChunkFrames;
constexpr size_t kMostFramesPerUpdate = 2 * kChunkFrames;
/// More than this at once is only noise.
constexpr size_t kMostVoices = 48;
/// A voice that the device has not begun to play after this many frames is dropped, or effects held back
/// would all burst out together once it does.
constexpr int kMostFramesUnheard = 30;

/// Room for the whole of a short clip, or for as much as is ever held ahead. A loop may be turned on later,
/// so even the shortest clip has room for what several frames play.
size_t RingFrames(const VorbisReader& reader, bool loop) {
    return loop ? kMostFramesAhead : std::clamp(reader.Frames(), kChunkFrames, kMostFramesAhead);
}

} // namespace

class MixingOutput::Voice {
public:
    Voice(VoiceMix& mix, SoundClip& clip, const VoiceSettings& settings)
        : mix_(mix), reader_(clip.Encoded()),
          samples_(reader_.Channels(), reader_.SampleRate(), RingFrames(reader_, settings.loop)) {
        Adjust(settings);
        Feed();
        mix_.Add(samples_);
    }

    ~Voice() { mix_.Remove(samples_); }

    void Adjust(const VoiceSettings& settings) {
        settings_ = settings;
        samples_.Set(settings.gain, settings.pitch, settings.paused);
    }

    /// Decodes ahead. False once the last of it has been played.
    bool Feed() {
        if (settings_.paused) {
            return true;
        }
        heard_ = heard_ || samples_.IsHeard();
        Decode();
        return samples_.HasSound() && (heard_ || settings_.loop || ++framesUnheard_ < kMostFramesUnheard);
    }

private:
    void Decode() {
        const size_t channels = static_cast<size_t>(samples_.Channels());
        size_t budget = kMostFramesPerUpdate;
        // A loop turned on once the clip was read to its end goes round again, if it has not yet rung out.
        while (budget > 0 && (settings_.loop || !samples_.IsEnded())) {
            std::span<int16_t> space = samples_.Space();
            space = space.first(std::min(space.size(), budget * channels));
            if (space.empty()) {
                return;
            }
            const size_t frames = reader_.Read(space) / channels;
            samples_.Wrote(frames);
            budget -= frames;
            readSinceRewind_ = readSinceRewind_ || frames > 0;
            if (frames < space.size() / channels) {
                // At its end. A loop that gave nothing since it began again has nothing to give.
                if (!settings_.loop || !readSinceRewind_) {
                    samples_.End();
                    return;
                }
                reader_.Rewind();
                readSinceRewind_ = false;
            }
        }
    }

    VoiceMix& mix_;
    VorbisReader reader_;
    MixedVoice samples_;
    VoiceSettings settings_;
    bool heard_ = false;
    bool readSinceRewind_ = false;
    int framesUnheard_ = 0;
};

MixingOutput::MixingOutput(int deviceRate) : mix_(deviceRate) {}

MixingOutput::~MixingOutput() = default;

void MixingOutput::Start(VoiceId voice, SoundClip& clip, const VoiceSettings& settings) {
    if (voices_.size() < kMostVoices || settings.loop) {
        voices_.emplace(voice, std::make_unique<Voice>(mix_, clip, settings));
    }
}

void MixingOutput::Adjust(VoiceId voice, const VoiceSettings& settings) {
    if (const auto found = voices_.find(voice); found != voices_.end()) {
        found->second->Adjust(settings);
    }
}

void MixingOutput::Stop(VoiceId voice) {
    voices_.erase(voice);
}

void MixingOutput::Update() {
    std::erase_if(voices_, [](const auto& voice) { return !voice.second->Feed(); });
}

} // namespace wenla
