/*
 * Joins scene events to the sound manager, mostly by way of `Sfx`. Some components only offer
 * operations for events to call, while others act by themselves on start, on enabling or on
 * update. The particle component alone keeps state between frames, to tell a new run of its effect
 * from one already heard.
 */
#include "shell/sound/sound_behaviours.h"

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_emitter.h"
#include "engine/render/particle_effect.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "shell/sound/sfx.h"

namespace wenla {

void AnimationSound::Describe(TypeTable<AnimationSound>& type) {
    type.Field("clip", &AnimationSound::clip)
        .Field("soundSource", &AnimationSound::soundSource)
        .Operation("PlaySoundClip", &AnimationSound::PlaySoundClip)
        .Operation("PlaySoundSource", &AnimationSound::PlaySoundSource)
        .Operation("StopSoundSource", &AnimationSound::StopSoundSource);
}

void AnimationSound::PlaySoundClip() {
    Sfx::Play(clip);
}

void AnimationSound::PlaySoundSource() {
    Sfx::Play(soundSource);
}

void AnimationSound::StopSoundSource() {
    Sfx::Stop(soundSource);
}

void AnimationSoundsHelper::Describe(TypeTable<AnimationSoundsHelper>& type) {
    type.Field("soundSource", &AnimationSoundsHelper::soundSource)
        .Operation("PlaySound", &AnimationSoundsHelper::PlaySound)
        .Operation("StopSound", &AnimationSoundsHelper::StopSound);
}

void AnimationSoundsHelper::PlaySound(int soundNumber) {
    // The number comes from the caller, so one outside the list is ignored.
    if (HasIndex(soundSource, soundNumber)) {
        Sfx::Play(soundSource[soundNumber]);
    }
}

void AnimationSoundsHelper::StopSound(int soundNumber) {
    if (HasIndex(soundSource, soundNumber)) {
        Sfx::Stop(soundSource[soundNumber]);
    }
}

void BtnSound::Describe(TypeTable<BtnSound>& type) {
    type.Required("clipRef", &BtnSound::clipRef).Operation("PlaySound", &BtnSound::PlaySound);
}

void BtnSound::PlaySound() {
    if (SoundManager::Instance) {
        // The clip is given by address, for which `Sfx` has no overload, so this goes to the
        // manager directly.
        SoundManager::Instance->PlayAudioClip(clipRef);
    }
}

void ButtonClicker::Describe(TypeTable<ButtonClicker>& type) {
    type.Field("clickSound", &ButtonClicker::clickSound).Operation("Click", &ButtonClicker::Click);
}

void ButtonClicker::OnStart() {
    // Without a sound no handler is added, so one that is set after the start is not heard on
    // clicks.
    if (const Ref<Button> button = Get<Button>(); button && clickSound) {
        button->onClick.Add(*this, &ButtonClicker::Click);
    }
}

void ButtonClicker::Click() {
    Sfx::Play(clickSound);
}

void MusicStarter::Describe(TypeTable<MusicStarter>& type) {
    type.Required("clip", &MusicStarter::clip).Field("playOnStart", &MusicStarter::playOnStart);
}

void MusicStarter::OnStart() {
    if (playOnStart && SoundManager::Instance) {
        // Given an address, this may have to wait for a download; the old music fades out
        // meanwhile.
        SoundManager::Instance->PlayMusic(clip);
    }
}

void SoundCall::Describe(TypeTable<SoundCall>& type) {
    type.Field("onStartSound", &SoundCall::onStartSound).Field("playOnEnable", &SoundCall::playOnEnable);
}

void SoundCall::OnEnabled() {
    if (playOnEnable) {
        Sfx::Play(onStartSound);
    }
}

void SoundCall::OnStart() {
    // Plays whatever `playOnEnable` says. That flag only adds the playing in `OnEnabled`, through
    // the same source.
    Sfx::Play(onStartSound);
}

void SoundParticle::Describe(TypeTable<SoundParticle>& type) {
    type.Required("soundToPlay", &SoundParticle::soundToPlay)
        .Field("myParticles", &SoundParticle::myParticles);
}

void SoundParticle::OnStart() {
    if (!myParticles) {
        myParticles = Get<ParticleEffect>();
    }
    // Arms the sound again when the effect stops, so that its next run is heard too.
    myParticles->onStopped.Add(*this, [this] { waitingForPlay_ = true; });
}

void SoundParticle::OnUpdate() {
    // The flag starts out true, so the first run sounds as well. It is cleared at once: an effect
    // that runs for 100 frames sounds on the first of them only.
    if (waitingForPlay_ && myParticles && myParticles->IsPlaying()) {
        waitingForPlay_ = false;
        OnPlay();
    }
}

void SoundParticle::OnPlay() {
    Sfx::Play(soundToPlay);
}

} // namespace wenla
