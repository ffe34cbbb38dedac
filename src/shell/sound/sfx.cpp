/*
 * Passes each call on to the sound manager while there is one, and otherwise does nothing. No
 * state is kept here, so calls may come at any time.
 */
#include "shell/sound/sfx.h"

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_emitter.h"

namespace wenla {

void Sfx::Play(SoundManager::SharedSounds sound) {
    // The enum's name serves as the clip's id.
    Play(EnumName(sound));
}

void Sfx::PlayPooled(SoundManager::SharedSounds sound) {
    if (SoundManager::Instance) {
        // `Source` reuses a placed source that holds this clip, and makes a new one only when none
        // is found.
        SoundManager::Instance->PlayAudioClip(sound, SoundManager::AudioType::Source);
    }
}

void Sfx::Play(std::string_view clipID) {
    if (SoundManager::Instance) {
        SoundManager::Instance->PlayAudioClip(clipID, SoundManager::AudioType::SoundEffect);
    }
}

void Sfx::Play(const Ref<SoundClip>& clip) {
    if (SoundManager::Instance) {
        SoundManager::Instance->PlayAudioClip(clip);
    }
}

void Sfx::Play(const Ref<SoundEmitter>& source, bool dontRestart) {
    if (SoundManager::Instance) {
        SoundManager::Instance->PlayAudioSource(source, dontRestart);
    }
}

void Sfx::PlayClone(const Ref<SoundEmitter>& source) {
    if (SoundManager::Instance) {
        SoundManager::Instance->PlayAudioSourceClone(source);
    }
}

void Sfx::Stop(const Ref<SoundEmitter>& source) {
    if (SoundManager::Instance) {
        SoundManager::Instance->StopSoundSource(source);
    }
}

} // namespace wenla
