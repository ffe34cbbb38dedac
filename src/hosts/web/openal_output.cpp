#include "hosts/web/openal_output.h"

#include "engine/audio/sound_clip.h"
#include "engine/audio/vorbis_reader.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <utility>
#include <vector>

namespace wenla {
namespace {

/// Every clip is decoded as it plays, a chunk at a time, so that neither starting nor holding one costs
/// much. The queue is long enough to play through a frame that loads a scene: about three seconds of music.
constexpr size_t kChunkFrames = 8192;
constexpr size_t kQueuedChunks = 16;
constexpr int kChunksPerFrame = 2;
/// More than this at once is only noise.
constexpr size_t kMostVoices = 48;
/// A browser may hold sound back even after a touch, or for good. Effects that wait this long for it are
/// dropped, or they would all burst out together.
constexpr int kMostFramesUnheard = 30;
/// At the clips' own rate, a browser joins the chunks without resampling each one, which would click.
constexpr ALCint kContextAttributes[] = {ALC_FREQUENCY, 44100, 0};

} // namespace

struct OpenAlOutput::Device {
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, kContextAttributes) : nullptr;

    ~Device() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) {
            alcCloseDevice(device);
        }
    }
};

class OpenAlOutput::Voice {
public:
    Voice(SoundClip& clip, const VoiceSettings& settings) : reader_(clip.Encoded()) {
        alGenSources(1, &source_);
        alGenBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
        idleBuffers_.assign(buffers_.begin(), buffers_.end());
        Adjust(settings);
        Feed();
    }

    ~Voice() {
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);
        alDeleteSources(1, &source_);
        alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    }

    void Adjust(const VoiceSettings& settings) {
        settings_ = settings;
        alSourcef(source_, AL_GAIN, settings.gain);
        alSourcef(source_, AL_PITCH, settings.pitch);
        if (settings.paused) {
            alSourcePause(source_);
        }
    }

    /// Tops the queue up and keeps the source playing. False once the last chunk has been heard.
    bool Feed() {
        if (settings_.paused) {
            return true;
        }
        // Read first: were the source to run dry after its played chunks are taken off, it would replay one.
        const bool playing = Get(AL_SOURCE_STATE) == AL_PLAYING;
        heard_ = heard_ || Get(AL_BUFFERS_PROCESSED) > 0 || Get(AL_SAMPLE_OFFSET) > 0;
        for (ALint played = Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(source_, 1, &idleBuffers_.emplace_back());
        }
        for (int chunk = 0; chunk < kChunksPerFrame && !idleBuffers_.empty(); ++chunk) {
            QueueChunk();
        }
        const bool hasSound = idleBuffers_.size() < buffers_.size();
        if (hasSound && !playing) {
            alSourcePlay(source_);
        }
        return hasSound && (heard_ || settings_.loop || ++framesUnheard_ < kMostFramesUnheard);
    }

private:
    ALint Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source_, property, &value);
        return value;
    }

    void QueueChunk() {
        std::vector<int16_t> samples(kChunkFrames * reader_.Channels());
        size_t count = reader_.Read(samples);
        if (count < samples.size() && settings_.loop) {
            reader_.Rewind();
            count += reader_.Read(std::span(samples).subspan(count));
        }
        if (count == 0) {
            return;
        }
        const ALuint buffer = idleBuffers_.back();
        idleBuffers_.pop_back();
        alBufferData(buffer, reader_.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(count * sizeof(int16_t)), reader_.SampleRate());
        alSourceQueueBuffers(source_, 1, &buffer);
    }

    VorbisReader reader_;
    VoiceSettings settings_;
    bool heard_ = false;
    int framesUnheard_ = 0;
    ALuint source_ = 0;
    std::array<ALuint, kQueuedChunks> buffers_{};
    std::vector<ALuint> idleBuffers_;
};

OpenAlOutput::OpenAlOutput() = default;

OpenAlOutput::~OpenAlOutput() = default;

void OpenAlOutput::OpenDevice() {
    if (std::exchange(triedToOpen_, true)) {
        return;
    }
    auto device = std::make_unique<Device>();
    if (!device->context || !alcMakeContextCurrent(device->context)) {
        return;
    }
    device_ = std::move(device);
    for (const auto& [voice, loop] : std::exchange(waitingLoops_, {})) {
        Start(voice, *loop.clip, loop.settings);
    }
}

bool OpenAlOutput::IsOpen() const {
    return device_ != nullptr;
}

void OpenAlOutput::Start(VoiceId voice, SoundClip& clip, const VoiceSettings& settings) {
    if (!device_) {
        if (settings.loop && !triedToOpen_) {
            waitingLoops_.insert_or_assign(voice, WaitingLoop{&clip, settings});
        }
    } else if (voices_.size() < kMostVoices || settings.loop) {
        voices_.emplace(voice, std::make_unique<Voice>(clip, settings));
    }
}

void OpenAlOutput::Adjust(VoiceId voice, const VoiceSettings& settings) {
    if (const auto found = voices_.find(voice); found != voices_.end()) {
        found->second->Adjust(settings);
    } else if (const auto waiting = waitingLoops_.find(voice); waiting != waitingLoops_.end()) {
        waiting->second.settings = settings;
    }
}

void OpenAlOutput::Stop(VoiceId voice) {
    voices_.erase(voice);
    waitingLoops_.erase(voice);
}

void OpenAlOutput::Update() {
    std::erase_if(voices_, [](const auto& voice) { return !voice.second->Feed(); });
}

} // namespace wenla
