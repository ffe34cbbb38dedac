#include "hosts/desktop/desktop_sound.h"

#include <SDL.h>

namespace wenla {
namespace {

constexpr int kRate = 44100;
constexpr int kStereo = 2;
/// What the device holds itself: short enough that an effect is heard with its tap (23 ms). The mixer's
/// voices hold seconds more, so that music plays on through a frame that loads a scene.
constexpr Uint16 kDeviceFrames = 1024;

} // namespace

std::unique_ptr<SoundOutput> DesktopSound::Open() {
    // Only SDL's audio: its whole start would also start its events, and count what is started, at the same
    // time as the window does so on the main thread, with nothing to keep the two apart.
    if (SDL_AudioInit(nullptr) != 0) {
        return nullptr;
    }
    std::unique_ptr<DesktopSound> sound(new DesktopSound);
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kStereo;
    wanted.samples = kDeviceFrames;
    wanted.callback = &DesktopSound::Fill;
    wanted.userdata = sound.get();
    SDL_AudioSpec opened{};
    // It starts paused: nothing asks for frames before the mixer is there.
    sound->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &opened, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (sound->device_ == 0) {
        return nullptr;
    }
    sound->output_ = std::make_unique<MixingOutput>(opened.freq);
    SDL_PauseAudioDevice(sound->device_, 0);
    return sound;
}

DesktopSound::~DesktopSound() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
    SDL_AudioQuit();
}

void DesktopSound::Fill(void* self, std::uint8_t* bytes, int length) {
    static_cast<DesktopSound*>(self)->output_->Mix(
        {reinterpret_cast<int16_t*>(bytes), static_cast<size_t>(length) / sizeof(int16_t)});
}

void DesktopSound::Start(VoiceId voice, SoundClip& clip, const VoiceSettings& settings) {
    output_->Start(voice, clip, settings);
}

void DesktopSound::Adjust(VoiceId voice, const VoiceSettings& settings) {
    output_->Adjust(voice, settings);
}

void DesktopSound::Stop(VoiceId voice) {
    output_->Stop(voice);
}

void DesktopSound::Update() {
    output_->Update();
}

} // namespace wenla
