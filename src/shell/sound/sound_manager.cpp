/*
 * Turns requests by id, enum, address or clip into a playing source. One-shots get a new source
 * made from a template, which the update destroys once it has finished; music shares a single
 * source, whose old tune fades out before the next begins. Sources that are played are tracked, so
 * that pausing and stopping can reach them. The two volumes go to the mixer groups and to the
 * stored preferences together.
 */
#include "shell/sound/sound_manager.h"

#include "engine/assets/assets.h"
#include "engine/audio/sound.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_emitter.h"
#include "engine/content/catalogue.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "shell/save/prefs.h"
#include "shell/sound/sound_box.h"
#include "shell/util/singleton.h"

#include <cmath>

namespace wenla {

namespace {

float Decibels(float volume) {
    constexpr float kDecibelsPerDecade = 20;
    // A volume of 1 gives 0 dB, 0.1 gives -20, and 0 gives minus infinity. The lower bound keeps
    // negative values out of the logarithm.
    return kDecibelsPerDecade * std::log10(Max(volume, 0.f));
}

bool HasFinished(const Ref<SoundEmitter>& source) {
    // A paused source counts as unfinished, or the update would destroy it before it could resume.
    return !source || !(source->IsPlaying() || source->IsPaused());
}

void SetPaused(SoundEmitter& source, bool pause) {
    if (pause) {
        source.Pause();
    } else {
        source.Resume();
    }
}

} // namespace

void SoundManager::Describe(TypeTable<SoundManager>& type) {
    type.Field("availableSources", &SoundManager::availableSources)
        .Field("mySoundBoxes", &SoundManager::mySoundBoxes)
        .Field("sounds", &SoundManager::sounds)
        .Required("musicSource", &SoundManager::musicSource)
        .Required("SoundEffectPrefab", &SoundManager::SoundEffectPrefab)
        .Field("MusicPrefab", &SoundManager::MusicPrefab)
        .Field("maxSoundsInTime", &SoundManager::maxSoundsInTime)
        .Field("maxMusicVolume", &SoundManager::maxMusicVolume)
        .Operation("SetMusicVolume", &SoundManager::SetMusicVolume)
        .Operation("SetSoundVolume", &SoundManager::SetSoundVolume);
}

void SoundManager::OnWake() {
    ClaimPersistentSingleton(Instance, *this);
}

void SoundManager::OnStart() {
    // Reads the stored value, applies it and writes the same value back.
    SetMusicVolume(Prefs::GetMusuckVolume());
    SetSoundVolume(Prefs::GetSoundVolume());
}

void SoundManager::OnUpdate() {
    for (const Ref<SoundEmitter>& source : createdSoundSources_) {
        if (source && HasFinished(source)) {
            // Only sources made here are destroyed; placed ones merely leave the active list. This
            // must come before the erasing below, which drops the references.
            source->Owner().Destroy();
        }
    }
    std::erase_if(createdSoundSources_, HasFinished);
    std::erase_if(activeSources_, HasFinished);
}

void SoundManager::PlayAudioClip(std::string_view clipID, AudioType type) {
    if (type == AudioType::PhoneMusic) {
        PlayMusic(GetSound(clipID)); // Without the clip, the old music still ends.
    } else if (type != AudioType::Ambient) {
        PlayAudioClip(GetSound(clipID), type);
    }
}

void SoundManager::PlayAudioClip(SharedSounds sound, AudioType type) {
    PlayAudioClip(EnumName(sound), type);
}

void SoundManager::PlayAudioClip(const Ref<SoundClip>& clip, AudioType type) {
    if (!clip) {
        return;
    }
    switch (type) {
    case AudioType::PhoneMusic:
        PlayMusic(clip);
        break;
    case AudioType::Source: {
        // Matched by the clip's name. A placed source that is already playing starts again rather
        // than overlapping.
        const Ref<SoundEmitter> placed = FindSourceOf(availableSources, clip->Name());
        PlayAudioSource(placed ? placed : CreateSoundSource(clip));
        break;
    }
    case AudioType::SoundEffect:
        PlayAudioSource(CreateSoundSource(clip));
        break;
    case AudioType::Ambient:
        break;
    }
}

void SoundManager::PlayAudioClip(const Ref<SoundClip>& clip, float volume) {
    if (const Ref<SoundEmitter> source = CreateSoundSource(clip)) {
        // Set before playing, so that the sound starts at the right level.
        source->volume = volume;
        PlayAudioSource(source);
    }
}

void SoundManager::PlayAudioClip(const Ref<SoundClip>& clip, const Ref<SoundEmitter>& source) {
    if (source) {
        source->clip = clip;
        PlayAudioSource(source);
    }
}

void SoundManager::PlayAudioClip(const Address<SoundClip>& reference) {
    PlayAudioClip(GetSound(reference));
}

void SoundManager::PlayAudioSource(const Ref<SoundEmitter>& source, bool dontRestart) {
    // With `dontRestart`, a source that is playing is left alone; a paused or stopped one is
    // played.
    if (!source || (dontRestart && source->IsPlaying())) {
        return;
    }
    Track(source);
    source->Play();
}

void SoundManager::PlayAudioSourceClone(const Ref<SoundEmitter>& source) {
    // The copy counts towards `maxSoundsInTime`, so it too may be refused.
    const Ref<SoundEmitter> copy = source ? CreateSoundSource(source->clip) : nullptr;
    if (!copy) {
        return;
    }
    copy->volume = source->volume;
    copy->pitch = source->pitch;
    copy->pitchSpread = source->pitchSpread;
    copy->loop = source->loop;
    copy->group = source->group;
    PlayAudioSource(copy);
}

void SoundManager::StopSoundSource(const Ref<SoundEmitter>& source) {
    if (source) {
        source->Stop();
    }
}

void SoundManager::PlayMusic(Ref<SoundClip> clip, float changeTime, float volume) {
    // Makes any download that is still awaited out of date.
    ++musicRequests_;
    // The update drops the music source from the active list whenever it is silent, so it is added
    // again for each request.
    Track(musicSource);
    StartRoutine(FadingMusicClip(changeTime, std::move(clip), volume));
}

void SoundManager::PlayMusic(const Address<SoundClip>& music, float changeTime, float volume) {
    if (!music || Catalogue::IsOnDevice(music)) {
        PlayMusic(GetSound(music), changeTime, volume);
        return;
    }
    // Silence rather than the last place's tune while this one comes.
    PlayMusic(Ref<SoundClip>(), changeTime, volume);
    // Read after the call above, which raises the count. If that makes it 5, this request is 5;
    // other music makes it 6, and the download's result is then ignored.
    const int request = musicRequests_;
    musicLoad_ = Catalogue::Load(music).Then({*this, [this, request, changeTime, volume](const auto& load) {
                                                  if (load.Result() && request == musicRequests_) {
                                                      PlayMusic(load.Result(), changeTime, volume);
                                                  }
                                              }});
}

void SoundManager::SmoothStopMusic(float changeTime) {
    // Counts as a request, so music still downloading does not start after the stop.
    ++musicRequests_;
    StartRoutine(FadingMusicClip(changeTime, nullptr, 1));
}

Routine SoundManager::FadingMusicClip(float time, Ref<SoundClip> next, float volume) {
    const float startVolume = musicSource->volume;
    for (float faded = 0; faded < 1;) {
        // From a volume of 0.8 with a time of 1 second, 0.25 seconds in gives 0.8 * 0.75 = 0.6.
        musicSource->volume = startVolume * (1 - faded);
        co_await NextFrame();
        // A time of 0 or less ends the fade after one frame, and avoids the division.
        faded = time > 0 ? faded + Time::Delta() / time : 1;
    }
    musicSource->Stop();
    // Set only after the stop, or the old tune would jump back up for a moment.
    musicSource->volume = volume;
    if (next) {
        PlayAudioClip(next, musicSource);
    }
}

void SoundManager::PauseEffectSounds(bool pause) {
    for (const Ref<SoundEmitter>& source : activeSources_) {
        // Playing music puts its source in the active list too, so it has to be left out here.
        if (source && source != musicSource) {
            SetPaused(*source, pause);
        }
    }
}

void SoundManager::PauseAllSounds(bool pause) {
    SetPaused(*musicSource, pause);
    PauseEffectSounds(pause);
}

void SoundManager::DisableSoundEffects() {
    for (const Ref<SoundEmitter>& source : activeSources_) {
        StopSoundSource(source);
    }
}

Ref<SoundClip> SoundManager::GetSound(std::string_view clipID) {
    if (Ref<SoundClip> known = FindClipNamed(loadedClips_, clipID)) {
        return known;
    }
    Ref<SoundClip> clip = Assets::Load<SoundClip>(clipID);
    if (!clip) {
        // A failed load is not remembered, so the next request for this id tries again.
        Log::Error("SoundID {} doesn't loaded", clipID);
    } else if (!Contains(loadedClips_, clip)) {
        loadedClips_.push_back(clip);
    }
    return clip;
}

Ref<SoundClip> SoundManager::GetSound(const Address<SoundClip>& reference) const {
    return reference ? Assets::Load<SoundClip>(reference.key) : nullptr;
}

void SoundManager::SetMusicVolume(float value) {
    // The maximum scales only what is heard. The player's own value is stored, so loading it again
    // does not scale it twice: 0.5 with a maximum of 0.8 sounds at 0.4 and is kept as 0.5.
    Sound::SetGroupDecibels(SoundGroup::Music, Decibels(maxMusicVolume * value));
    Prefs::SetMusuckVolume(value);
}

void SoundManager::SetSoundVolume(float value) {
    Sound::SetGroupDecibels(SoundGroup::Sound, Decibels(value));
    Prefs::SetSoundVolume(value);
}

Ref<SoundEmitter> SoundManager::CreateSoundSource(const Ref<SoundClip>& clip) {
    // With a limit of 100, the 101st source is refused. Finished ones count until the next update
    // clears them.
    if (!clip || Count(createdSoundSources_) >= maxSoundsInTime) {
        return nullptr;
    }
    SoundEmitter& source = World::Instantiate(*SoundEffectPrefab, Owner());
    source.Owner().SetName(clip->Name());
    source.clip = clip;
    return createdSoundSources_.emplace_back(source);
}

void SoundManager::Track(const Ref<SoundEmitter>& source) {
    // Keeps a source that is replayed from being listed twice.
    if (!Contains(activeSources_, source)) {
        activeSources_.push_back(source);
    }
}

} // namespace wenla
