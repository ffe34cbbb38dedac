/// Plays the game's sound through a browser's OpenAL.
#pragma once

#include "engine/audio/sound_output.h"

#include <map>
#include <memory>

namespace wenla {

/// A browser lets sound start only inside a touch, and complains of every audio context made before one. So
/// the device opens at the first touch; until then the loops that were started wait for it, and the effects
/// are dropped, as no one could have heard them.
class OpenAlOutput final : public SoundOutput {
public:
    OpenAlOutput();
    ~OpenAlOutput() override;

    /// Inside a touch. Does nothing after the first time; a browser with no sound leaves the game silent.
    void OpenDevice();
    bool IsOpen() const;

    void Start(VoiceId voice, SoundClip& clip, const VoiceSettings& settings) override;
    void Adjust(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void Update() override;

private:
    struct Device;
    class Voice;
    struct WaitingLoop {
        SoundClip* clip;
        VoiceSettings settings;
    };

    std::unique_ptr<Device> device_;
    bool triedToOpen_ = false;
    std::map<VoiceId, std::unique_ptr<Voice>> voices_;
    std::map<VoiceId, WaitingLoop> waitingLoops_;
};

} // namespace wenla
