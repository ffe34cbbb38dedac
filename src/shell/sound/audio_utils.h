/// Plays straight on a source, past the sound manager, under two switches of its own. For developers' tools.
#pragma once

#include "engine/core/ref.h"

#include <vector>

namespace wenla {

class SoundClip;
class SoundEmitter;

/// Stored, read once a run, and on unless they are 0.
class MyAudioSettings {
public:
    static bool IsMusicOn();
    static void SetIsMusicOn(bool on);
    static bool IsSoundOn();
    static void SetIsSoundOn(bool on);
};

class AudioUtils {
public:
    /// Over whatever the source is playing.
    static void PlaySound(SoundEmitter& audioSource, SoundClip& audioClip, float volumeScale = 1);
    static void PlayRandomSound(SoundEmitter& audioSource, const std::vector<Ref<SoundClip>>& audioClips,
                                float volumeScale = 1);
    static void StartLoopingSound(SoundEmitter& audioSource, SoundClip& audioClip);
    static void StopLooping(SoundEmitter& audioSource);
};

} // namespace wenla
