/*
 * Forwards static calls to the mixer that `PerRun` gives, which holds all of the state. What is
 * set here reaches the output through the mixer's `Adjust`, either at once or when `Update` next
 * advances the voices.
 */
#include "engine/audio/sound.h"

#include "engine/audio/mixer.h"
#include "engine/core/clock.h"
#include "engine/core/per_run.h"
#include "engine/types/type_registry.h"

namespace wenla {

void Sound::Play(SoundClip& clip, float volume) {
    PerRun<Mixer>().Add({.clip = clip, .volumeScale = volume, .overlaid = true});
}

// Unlike the listener's volume, this waits for the next `Update`, whose `Advance` begins with
// `Adjust`.
void Sound::SetGroupDecibels(SoundGroup group, float decibels) {
    PerRun<Mixer>().groupDecibels[static_cast<int>(group)] = decibels;
}

float Sound::GroupDecibels(SoundGroup group) {
    return PerRun<Mixer>().groupDecibels[static_cast<int>(group)];
}

void Sound::SetListenerVolume(float volume) {
    PerRun<Mixer>().listenerVolume = Clamp01(volume);
    PerRun<Mixer>().Adjust();
}

float Sound::ListenerVolume() {
    return PerRun<Mixer>().listenerVolume;
}

void Sound::SetPaused(bool paused) {
    PerRun<Mixer>().paused = paused;
    PerRun<Mixer>().Adjust();
}

bool Sound::IsPaused() {
    return PerRun<Mixer>().paused;
}

Event<const SoundClip&>& Sound::Started() {
    return PerRun<Mixer>().started;
}

void Sound::SetOutput(SoundOutput* output) {
    PerRun<Mixer>().output = output;
}

void Sound::Update() {
    // The unscaled time, so that a sound's count keeps up with what the device plays.
    PerRun<Mixer>().Advance(Time::UnscaledDelta());
}

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<SoundClip, SoundEmitter>();
}

} // namespace wenla
