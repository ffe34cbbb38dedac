/*
 * Plays one sound at a time through an emitter, with volume handled as a share of the sound's
 * configured volume. InitAndPlay takes the sound over, and callback_ hands the source back when a
 * one-shot ends or Stop is called. While enabled it listens to the sound switches; a switch that
 * is off silences the emitter but does not stop it. The settings must be set before the component
 * is enabled, as OnEnabled uses them unchecked.
 */
#include "frame/sound/sound_source.h"

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_emitter.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"

namespace wenla {

void SoundSource::Describe(TypeTable<SoundSource>& type) {
    type.Required("audioSource", &SoundSource::audioSource);
}

void SoundSource::OnEnabled() {
    soundSettings_->OnChangeSoundSettings().Add(*this, &SoundSource::OnSwitchChanged);
}

// A fade must not reach the next sound that this source is taken for.
void SoundSource::OnDisabled() {
    Tweens::KillAllOf(*this);
    if (soundSettings_) {
        soundSettings_->OnChangeSoundSettings().Remove(*this);
    }
}

void SoundSource::InitAndPlay(SoundItem sndItem, wenla::SoundType sndType, std::string tag, bool isLoop,
                              Callback<SoundSource&> callback, Callback<> externalCallback) {
    sndItem_ = std::move(sndItem);
    sndType_ = sndType;
    sndTag_ = std::move(tag);
    callback_ = std::move(callback);
    externalCallback_ = std::move(externalCallback);
    // Nothing to play: the source is handed back at once and the emitter is left untouched.
    if (sndItem_.Id.empty() || !sndItem_.clip) {
        callback_(*this);
        return;
    }
    audioSource->clip = sndItem_.clip;
    audioSource->loop = isLoop;
    // Comes before Play, so that a sound whose switch is off is silent from its start.
    FollowSwitches();
    // A looping sound has no end to watch for.
    if (!isLoop) {
        StartRoutine(WatchForEnd());
    }
    audioSource->Play();
}

void SoundSource::Stop() {
    audioSource->Stop();
    callback_(*this);
}

void SoundSource::StopSmoothly(float time, Callback<> callback) {
    ChangeVolumeSmoothly(0, time, {*this, [this, callback] {
                                       audioSource->Stop();
                                       callback();
                                   }});
}

// The inverse of ChangeVolume: a configured volume of 0.5 and an emitter at 0.25 give 0.5. A
// configured volume of 0 gives 0 and avoids the division.
float SoundSource::CurrentVolume() const {
    return sndItem_.Volume > 0 ? audioSource->volume / sndItem_.Volume : 0;
}

void SoundSource::ChangeVolume(float newVolume) {
    audioSource->volume = sndItem_.Volume * newVolume;
}

void SoundSource::ChangeVolumeSmoothly(float newVolume, float time, Callback<> callback) {
    Tweens::To(*this, &SoundSource::CurrentVolume, &SoundSource::ChangeVolume, newVolume, time)
        .OnComplete(std::move(callback));
}

void SoundSource::OnSwitchChanged() {
    if (sndType_ == wenla::SoundType::Sfx || sndType_ == wenla::SoundType::Music) {
        FollowSwitches();
    }
}

void SoundSource::FollowSwitches() {
    // Both the master switch and the sound's own must be on.
    const bool on =
        soundSettings_->GetStateOf(wenla::SoundType::Common) && soundSettings_->GetStateOf(sndType_);
    ChangeVolume(on ? 1 : 0);
}

Routine SoundSource::WatchForEnd() {
    co_await Seconds(sndItem_.clip->seconds);
    while (audioSource->IsPlaying()) {
        co_await EndOfFrame();
    }
    callback_(*this);
}

} // namespace wenla
