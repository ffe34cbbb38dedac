/// Plays a clip from a scene object.
#pragma once

#include "engine/audio/sound.h"
#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace wenla {

/// It plays in real time, and falls silent when it is disabled or its object deactivated. Changes to
/// `volume`, `pitch`, `loop` and `group` reach a sound that is playing.
class SoundEmitter final : public Component {
public:
    Ref<SoundClip> clip;
    float volume = 1;
    float pitch = 1;
    /// Each play is up to this many semitones higher or lower, so that a sound heard often does not tire.
    float pitchSpread = 0;
    bool loop = false;
    bool playOnEnable = false;
    SoundGroup group = SoundGroup::Sound;

    /// From the start, unless it was paused. Without a clip it only stops.
    void Play();
    /// Over whatever else it is playing.
    void PlayOnce(SoundClip& other, float volumeScale = 1);
    // These three concern the sounds of `PlayOnce` too.
    void Stop();
    void Pause();
    void Resume();

    /// False while paused.
    bool IsPlaying() const;
    bool IsPaused() const;
    /// How far `Play` has got in its clip; 0 when it has stopped.
    float PlayedSeconds() const;
    /// The same in samples of one channel.
    int PlayedSamples() const;

    static void Describe(TypeTable<SoundEmitter>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void OnDestroyed() override { Stop(); }
    void Begin(SoundClip& sound, float volumeScale, bool overlaid);
};

} // namespace wenla
