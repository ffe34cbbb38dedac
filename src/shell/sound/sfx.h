/// Effects through the sound manager, in one call. Without a manager, a clip or a source they are silent.
#pragma once

#include "shell/sound/sound_manager.h"

namespace wenla {

class Sfx {
public:
    // Once, through a new source.
    static void Play(SoundManager::SharedSounds sound);
    static void Play(std::string_view clipID);
    static void Play(const Ref<SoundClip>& clip);

    /// Through the manager's own source for that clip, if it keeps one.
    static void PlayPooled(SoundManager::SharedSounds sound);

    /// From the start.
    static void Play(const Ref<SoundEmitter>& source, bool dontRestart = false);
    static void PlayClone(const Ref<SoundEmitter>& source);
    static void Stop(const Ref<SoundEmitter>& source);
};

} // namespace wenla
