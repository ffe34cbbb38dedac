/// Plays the game's sound through a browser's OpenAL.
#pragma once

#include "engine/audio/sound_output.h"

#include <map>
#include <memory>

namespace wenla {

class OpenAlOutput final : public SoundOutput {
public:
    /// Null when there is no sound device.
    static std::unique_ptr<SoundOutput> Open();
    ~OpenAlOutput() override;

    void Start(VoiceId voice, SoundClip& clip, const VoiceSettings& settings) override;
    void Adjust(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void Update() override;

private:
    struct Device;
    class Voice;

    explicit OpenAlOutput(std::unique_ptr<Device> device);

    std::unique_ptr<Device> device_;
    std::map<VoiceId, std::unique_ptr<Voice>> voices_;
};

} // namespace wenla
