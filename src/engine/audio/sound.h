/// The mixer and the listener: what all sounds pass through.
#pragma once

#include "engine/core/enums.h"
#include "engine/core/event.h"
#include "engine/types/describe.h"

namespace wenla {

class SoundClip;
class SoundOutput;

/// Which of the mixer's volumes a sound obeys. `Direct` obeys only the listener's.
WENLA_ENUM(SoundGroup, Sound, Music, Direct)

class Sound {
public:
    /// Once, in the group `Sound`, from no object: it plays to its end whatever happens to the scene.
    static void Play(SoundClip& clip, float volume = 1);

    /// 0 is full volume, and minus infinity is silence.
    static void SetGroupDecibels(SoundGroup group, float decibels);
    static float GroupDecibels(SoundGroup group);

    /// From 0 to 1. Heard at once, even if no frame follows.
    static void SetListenerVolume(float volume);
    static float ListenerVolume();
    /// Holds every sound where it is. Their emitters still count as playing.
    static void SetPaused(bool paused);
    static bool IsPaused();

    /// Raised for each sound that is played, heard or not.
    static Event<const SoundClip&>& Started();

    // For hosts and the engine's frame.
    /// Without one the game is silent and otherwise the same. It must outlive the run, or be taken back.
    static void SetOutput(SoundOutput* output);
    static void Update();
};

void RegisterAudioTypes(TypeRegistry& types);

} // namespace wenla
