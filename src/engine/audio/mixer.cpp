/*
 * Keeps the list of voices and counts each one's time by itself, so that the output is only ever
 * told things. `Add` queues a voice, the next `Advance` starts it, and later ones move its time on
 * and drop it at the clip's length. `SettingsOf` works out what should be heard, and `told` holds
 * what the output last heard, so that `Adjust` speaks only when the two differ.
 */
#include "engine/audio/mixer.h"

#include "engine/core/guard.h"

#include <cmath>

namespace wenla {
namespace {

constexpr float kLowestPitch = 0.1f;

} // namespace

void Mixer::Add(Voice voice) {
    // Not per run: an output may outlast one.
    static VoiceId lastId = 0;
    voice.id = ++lastId;
    // A reference of its own, because a handler of `started` may play another sound, and the
    // vector may then move its voices.
    const Ref<SoundClip> clip = voices.emplace_back(std::move(voice)).clip;
    started.Raise(*clip);
}

void Mixer::StopWhere(const std::function<bool(const Voice&)>& matches) {
    for (const Voice& voice : voices) {
        if (output && matches(voice)) {
            output->Stop(voice.id);
        }
    }
    std::erase_if(voices, matches);
}

VoiceSettings Mixer::SettingsOf(const Voice& voice) const {
    VoiceSettings settings{
        .gain = voice.volumeScale, .pitch = voice.pitchScale, .paused = paused || voice.paused};
    SoundGroup group = SoundGroup::Sound;
    if (const SoundEmitter* emitter = voice.emitter.Get()) {
        settings.gain *= emitter->volume;
        // Kept above zero: a pitch of 0 would hold the voice in place for good, and a negative one
        // would run its time backwards.
        settings.pitch = Max(settings.pitch * emitter->pitch, kLowestPitch);
        settings.loop = emitter->loop && !voice.overlaid;
        group = emitter->group;
    }
    // -20 decibels gives a factor of 0.1, and minus infinity gives 0.
    const float groupGain = std::pow(10.f, groupDecibels[static_cast<int>(group)] / 20);
    settings.gain = Clamp01(settings.gain * groupGain) * listenerVolume;
    return settings;
}

void Mixer::Adjust() {
    for (Voice& voice : voices) {
        if (const VoiceSettings settings = SettingsOf(voice); voice.told && voice.told != settings) {
            voice.told = settings;
            if (output) {
                output->Adjust(voice.id, settings);
            }
        }
    }
}

void Mixer::Advance(float seconds) {
    Adjust();
    for (Voice& voice : voices) {
        if (!voice.told) {
            // Only now, so that it starts with a volume that was set just after the call to play it.
            voice.told = SettingsOf(voice);
            if (output) {
                Guard(voice.clip.Get(), "playing",
                      [&] { output->Start(voice.id, *voice.clip, *voice.told); });
            }
        } else if (!voice.told->paused) {
            voice.playedSeconds += seconds * voice.told->pitch;
            if (voice.told->loop && voice.clip->seconds > 0) {
                // A loop of 2 seconds that reaches 2.1 goes on from 0.1, which also keeps it below
                // the length at which voices are erased.
                voice.playedSeconds = std::fmod(voice.playedSeconds, voice.clip->seconds);
            }
        }
    }
    std::erase_if(voices, [](const Voice& voice) { return voice.playedSeconds >= voice.clip->seconds; });
    if (output) {
        output->Update();
    }
}

} // namespace wenla
