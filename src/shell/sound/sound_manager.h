/// Plays the game's music and effects, and keeps the player's two volumes. `Sfx` is the short way in.
#pragma once

#include "engine/assets/address.h"
#include "engine/content/load_handle.h"
#include "engine/core/enums.h"
#include "engine/scene/component.h"

namespace wenla {

class SoundBox;
class SoundClip;
class SoundEmitter;

/// A missing clip or source plays nothing, everywhere.
class SoundManager final : public Component {
public:
    /// `Source` prefers the one of `availableSources` that has the clip; `Ambient` plays nothing.
    WENLA_NESTED_ENUM(AudioType, PhoneMusic, SoundEffect, Source, Ambient)
    /// Each name is its clip's address.
    WENLA_NESTED_ENUM(SharedSounds, shine_1, whoosh_1, whoosh_2, whoosh_3, fanfare_1, money_1, firework_1,
                      woop_1)

    static constexpr float kMusicChangeSeconds = 1;

    static inline Ref<SoundManager> Instance;

    std::vector<Ref<SoundEmitter>> availableSources;
    std::vector<Ref<SoundBox>> mySoundBoxes;
    /// Kept with the manager; clips are played by their ids, so nothing reads it.
    std::vector<Address<SoundClip>> sounds;
    Ref<SoundEmitter> musicSource;
    /// The template of every one-shot source.
    Ref<SoundEmitter> SoundEffectPrefab;
    /// Meant for a second music source; the one `musicSource` is enough, so nothing reads it.
    Ref<SoundEmitter> MusicPrefab;
    /// One-shots beyond this many are dropped.
    int maxSoundsInTime = 100;
    float maxMusicVolume = 1;

    void PlayAudioClip(std::string_view clipID, AudioType type);
    void PlayAudioClip(SharedSounds sound, AudioType type = AudioType::SoundEffect);
    void PlayAudioClip(const Ref<SoundClip>& clip, AudioType type = AudioType::SoundEffect);
    void PlayAudioClip(const Ref<SoundClip>& clip, float volume);
    void PlayAudioClip(const Ref<SoundClip>& clip, const Ref<SoundEmitter>& source);
    void PlayAudioClip(const Address<SoundClip>& reference);
    void PlayAudioSource(const Ref<SoundEmitter>& source, bool dontRestart = false);
    /// Through a copy of its settings, which outlives it and overlaps with it.
    void PlayAudioSourceClone(const Ref<SoundEmitter>& source);
    void StopSoundSource(const Ref<SoundEmitter>& source);

    /// Fades the present music out first, even when it is the same. Fades never cancel one another.
    void PlayMusic(Ref<SoundClip> clip, float changeTime = kMusicChangeSeconds, float volume = 1);
    /// Music that may not be downloaded yet: the old music fades out, and this begins once it is here,
    /// unless other music has been asked for meanwhile.
    void PlayMusic(const Address<SoundClip>& music, float changeTime = kMusicChangeSeconds, float volume = 1);
    void SmoothStopMusic(float changeTime);

    void PauseEffectSounds(bool pause);
    void PauseAllSounds(bool pause);
    void DisableSoundEffects();

    /// Loaded once, and kept for the run.
    Ref<SoundClip> GetSound(std::string_view clipID);
    Ref<SoundClip> GetSound(const Address<SoundClip>& reference) const;

    /// From 0 to 1; applied and stored.
    void SetMusicVolume(float value);
    void SetSoundVolume(float value);

    static void Describe(TypeTable<SoundManager>& type);

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

    Ref<SoundEmitter> CreateSoundSource(const Ref<SoundClip>& clip);
    void Track(const Ref<SoundEmitter>& source);
    /// Goes on with `next`, if there is one.
    Routine FadingMusicClip(float time, Ref<SoundClip> next, float volume);

    std::vector<Ref<SoundClip>> loadedClips_;
    /// Counts the requests for music, so that a download that ends late knows whether it is still wanted.
    int musicRequests_ = 0;
    AssetLoad<SoundClip> musicLoad_;
    std::vector<Ref<SoundEmitter>> createdSoundSources_;
    std::vector<Ref<SoundEmitter>> activeSources_;
};

} // namespace wenla
