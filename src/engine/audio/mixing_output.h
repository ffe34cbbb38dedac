/// Makes the game heard through a device that only asks for frames, mixing the voices itself.
#pragma once

#include "engine/audio/sound_output.h"
#include "engine/audio/voice_mix.h"

#include <map>
#include <memory>

namespace wenla {

/// Each voice is decoded ahead on the main thread, in `Update`, and the device's thread mixes what is ready.
/// The device must stop asking before this goes.
class MixingOutput final : public SoundOutput {
public:
    explicit MixingOutput(int deviceRate);
    ~MixingOutput() override;

    void Start(VoiceId voice, SoundClip& clip, const VoiceSettings& settings) override;
    void Adjust(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void Update() override;

    /// On the device's thread: interleaved stereo frames.
    void Mix(std::span<int16_t> frames) { mix_.Mix(frames); }

private:
    class Voice;

    VoiceMix mix_;
    /// After the mix, so that they leave it first.
    std::map<VoiceId, std::unique_ptr<Voice>> voices_;
};

} // namespace wenla
