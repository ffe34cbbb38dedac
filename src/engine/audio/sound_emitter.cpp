/*
 * Plays sounds for a component by adding voices to the mixer and finding them again by their
 * emitter. It keeps no record of its own: whether it plays, is paused and how far it has got are
 * read from those voices. `Play` has at most one voice, the one not overlaid, and replaces it,
 * while `PlayOnce` adds overlaid ones beside it.
 */
#include "engine/audio/sound_emitter.h"

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/types/type_table.h"

#include <cmath>

namespace wenla {
namespace {

constexpr float kSemitonesPerOctave = 12;

// The pointer leads into the mixer's vector, so it holds only until a voice is added or erased.
Voice* FindVoice(const SoundEmitter& emitter, bool (*matches)(const Voice&)) {
    for (Voice& voice : PerRun<Mixer>().voices) {
        if (voice.emitter == &emitter && matches(voice)) {
            return &voice;
        }
    }
    return nullptr;
}

/// The one that `Play` started.
Voice* MainVoice(const SoundEmitter& emitter) {
    return FindVoice(emitter, [](const Voice& voice) { return !voice.overlaid; });
}

// Only marks the voices; the output hears of it when the mixer next runs `Adjust`.
void SetVoicesPaused(const SoundEmitter& emitter, bool paused) {
    for (Voice& voice : PerRun<Mixer>().voices) {
        if (voice.emitter == &emitter) {
            voice.paused = paused;
        }
    }
}

} // namespace

void SoundEmitter::Describe(TypeTable<SoundEmitter>& type) {
    type.Field("clip", &SoundEmitter::clip)
        .Field("volume", &SoundEmitter::volume)
        .Field("pitch", &SoundEmitter::pitch)
        .Field("pitchSpread", &SoundEmitter::pitchSpread)
        .Field("loop", &SoundEmitter::loop)
        .Field("playOnEnable", &SoundEmitter::playOnEnable)
        .Field("group", &SoundEmitter::group)
        .State("playing", &SoundEmitter::IsPlaying)
        .Operation("Play", &SoundEmitter::Play)
        .Operation("Stop", &SoundEmitter::Stop);
}

void SoundEmitter::OnEnabled() {
    if (playOnEnable) {
        Play();
    }
}

void SoundEmitter::Play() {
    // A main voice paused on another clip is not resumed but replaced by the present one.
    if (const Voice* main = MainVoice(*this); main && main->paused && main->clip == clip) {
        return Resume();
    }
    // Overlaid voices go on. The main one stops even if `Begin` then refuses to start another.
    PerRun<Mixer>().StopWhere(
        [this](const Voice& voice) { return voice.emitter == this && !voice.overlaid; });
    if (clip) {
        Begin(*clip, 1, false);
    }
}

void SoundEmitter::PlayOnce(SoundClip& other, float volumeScale) {
    Begin(other, volumeScale, true);
}

void SoundEmitter::Begin(SoundClip& sound, float volumeScale, bool overlaid) {
    if (!IsEnabled() || !Owner().IsActiveInWorld()) {
        return Log::Warning("{} cannot play {} while it is switched off", Label(), sound.Name());
    }
    Mixer& mixer = PerRun<Mixer>();
    // The spread is drawn once for each play and turned from semitones into a ratio: 12 gives 2,
    // -12 gives 0.5 and 0 gives 1. Both scales stay with the voice, and the mixer multiplies them
    // by the emitter's present volume and pitch.
    mixer.Add({.emitter = this,
               .clip = sound,
               .volumeScale = volumeScale,
               .pitchScale = std::exp2(mixer.random.Float(-pitchSpread, pitchSpread) / kSemitonesPerOctave),
               .overlaid = overlaid});
}

void SoundEmitter::Stop() {
    PerRun<Mixer>().StopWhere([this](const Voice& voice) { return voice.emitter == this; });
}

void SoundEmitter::Pause() {
    SetVoicesPaused(*this, true);
}

void SoundEmitter::Resume() {
    SetVoicesPaused(*this, false);
}

// This and `IsPaused` can both be true, as when `PlayOnce` is called after `Pause`.
bool SoundEmitter::IsPlaying() const {
    return FindVoice(*this, [](const Voice& voice) { return !voice.paused; }) != nullptr;
}

bool SoundEmitter::IsPaused() const {
    return FindVoice(*this, [](const Voice& voice) { return voice.paused; }) != nullptr;
}

float SoundEmitter::PlayedSeconds() const {
    const Voice* main = MainVoice(*this);
    return main ? static_cast<float>(main->playedSeconds) : 0;
}

int SoundEmitter::PlayedSamples() const {
    const Voice* main = MainVoice(*this);
    // Played seconds are the clip's own, with the pitch already counted, so 0.5 at a rate of 44100
    // gives 22050 at any pitch.
    return main ? static_cast<int>(main->playedSeconds * main->clip->sampleRate) : 0;
}

} // namespace wenla
