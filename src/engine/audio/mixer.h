/// The sounds that are playing. For this folder only: the game uses `Sound` and `SoundEmitter`.
#pragma once

#include "engine/audio/sound_emitter.h"
#include "engine/audio/sound_output.h"
#include "engine/core/random.h"

#include <optional>

namespace wenla {

struct Voice {
    VoiceId id = 0;
    /// None for one of `Sound::Play`. An emitter stops its voices before it dies.
    Ref<SoundEmitter> emitter;
    Ref<SoundClip> clip;
    float volumeScale = 1;
    float pitchScale = 1;
    /// Not the emitter's own clip.
    bool overlaid = false;
    bool paused = false;
    double playedSeconds = 0;
    /// What the output was last told; none until the end of the frame that started it.
    std::optional<VoiceSettings> told = std::nullopt;
};

class Mixer {
public:
    std::vector<Voice> voices;
    SoundOutput* output = nullptr;
    float groupDecibels[3] = {};
    float listenerVolume = 1;
    bool paused = false;
    Event<const SoundClip&> started;
    RandomStream random;

    void Add(Voice voice);
    void StopWhere(const std::function<bool(const Voice&)>& matches);
    /// Passes changes of volume, pitch and pause on to the output.
    void Adjust();
    void Advance(float seconds);

private:
    VoiceSettings SettingsOf(const Voice& voice) const;
};

} // namespace wenla
