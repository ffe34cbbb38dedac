/*
 * Plays clips directly on a given source if the sound switch is on. The music switch is kept here
 * too, but none of the playing functions asks it. Both switches live in one per-run object that is
 * filled from the settings.
 */
#include "shell/sound/audio_utils.h"

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/lists.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "shell/save/stored_flag.h"

namespace wenla {

namespace {

constexpr std::string_view kMusicKey = "music";
constexpr std::string_view kSoundKey = "sound";

struct Switches {
    // Any stored number but 0 means on, and so does a missing one; `ReadFlag` would take a stored
    // 2 for off.
    bool isMusicOn = Device::Settings().GetInt(kMusicKey, 1) != 0;
    bool isSoundOn = Device::Settings().GetInt(kSoundKey, 1) != 0;
};

} // namespace

bool MyAudioSettings::IsMusicOn() {
    return PerRun<Switches>().isMusicOn;
}

// The run's copy and the stored value are both set: the first makes the change count at once, the
// second keeps it for the next run.
void MyAudioSettings::SetIsMusicOn(bool on) {
    PerRun<Switches>().isMusicOn = on;
    WriteFlag(kMusicKey, on);
}

bool MyAudioSettings::IsSoundOn() {
    return PerRun<Switches>().isSoundOn;
}

void MyAudioSettings::SetIsSoundOn(bool on) {
    PerRun<Switches>().isSoundOn = on;
    WriteFlag(kSoundKey, on);
}

void AudioUtils::PlaySound(SoundEmitter& audioSource, SoundClip& audioClip, float volumeScale) {
    if (MyAudioSettings::IsSoundOn()) {
        audioSource.PlayOnce(audioClip, volumeScale);
    }
}

void AudioUtils::PlayRandomSound(SoundEmitter& audioSource, const std::vector<Ref<SoundClip>>& audioClips,
                                 float volumeScale) {
    // The list must be known to hold something before an index is drawn from it.
    if (MyAudioSettings::IsSoundOn() && !audioClips.empty()) {
        audioSource.PlayOnce(*audioClips[Random::Int(0, Count(audioClips))], volumeScale);
    }
}

void AudioUtils::StartLoopingSound(SoundEmitter& audioSource, SoundClip& audioClip) {
    if (MyAudioSettings::IsSoundOn()) {
        audioSource.loop = true;
        audioSource.clip = audioClip;
        audioSource.Play();
    }
}

// The switch is not asked here, so a loop started earlier can still be stopped after sound is
// turned off.
void AudioUtils::StopLooping(SoundEmitter& audioSource) {
    audioSource.loop = false;
    audioSource.Stop();
}

} // namespace wenla
