/// The game heard through SDL's audio device, which asks the engine's mixer for its frames.
#pragma once

#include "engine/audio/mixing_output.h"

#include <cstdint>
#include <memory>

namespace wenla {

class DesktopSound final : public SoundOutput {
public:
    /// Null when there is no sound device. It may open on another thread while the window opens, once the
    /// window's hints are set.
    static std::unique_ptr<SoundOutput> Open();
    ~DesktopSound() override;
    DesktopSound(const DesktopSound&) = delete;
    DesktopSound& operator=(const DesktopSound&) = delete;

    void Start(VoiceId voice, SoundClip& clip, const VoiceSettings& settings) override;
    void Adjust(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void Update() override;

private:
    DesktopSound() = default;
    static void Fill(void* self, std::uint8_t* bytes, int length);

    std::uint32_t device_ = 0;
    std::unique_ptr<MixingOutput> output_;
};

} // namespace wenla
