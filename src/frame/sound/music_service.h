/// Loops one track of a playlist at a time, through the sound service.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class SoundService;

class MusicService final : public Object {
public:
    void Construct(SoundService& soundService);

    /// A track that is also in the new list plays on.
    void UpdatePlayList(std::vector<std::string> newPlayList);
    /// At random, and another than the last if there is one.
    void PlayNextTrack();
    /// At once, whatever the time. As after every stop, the next track starts.
    void StopForced(float time);

    static void Describe(TypeTable<MusicService>& type);

private:
    void Resume();

    Ref<SoundService> soundService_;
    std::vector<std::string> playList_;
    std::string previousTrack_;
    bool changingTrack_ = false;
};

/// Hands its scene's playlist, ids of the sound configuration, to the service when it starts. The service
/// keeps it after the scene has gone, so that the next scene with a `MusicPlayer` carries on its track.
class MusicPlayer final : public Component {
public:
    std::vector<std::string> playList;

    static void Describe(TypeTable<MusicPlayer>& type);

private:
    void OnStart() override;

    Ref<MusicService> musicService_;
};

} // namespace wenla
