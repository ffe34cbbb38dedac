/// What a host supplies to make the game heard.
#pragma once

#include <cstdint>

namespace wenla {

class SoundClip;

/// One playing of one clip. Never reused.
using VoiceId = uint64_t;

struct VoiceSettings {
    /// With the mixer's and the listener's volume already in it.
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// The engine keeps the time of every sound by itself and never asks the output anything, so the game plays
/// the same without one. A voice that reaches its end is not stopped: the output lets it ring out and then
/// forgets it. Calls about a voice it has forgotten, or had no room for, do nothing.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    virtual void Start(VoiceId voice, SoundClip& clip, const VoiceSettings& settings) = 0;
    virtual void Adjust(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
    /// Once a frame.
    virtual void Update() = 0;
};

} // namespace wenla
