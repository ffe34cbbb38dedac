/*
 * Keeps one looping track going under a single tag. MusicPlayer hands over a playlist,
 * PlayNextTrack picks and starts a track, and the sound service calls Resume when that track ends
 * or is stopped, which picks the next.
 */
#include "frame/sound/music_service.h"

#include "engine/types/type_table.h"
#include "frame/sound/sound_service.h"
#include "frame/util/list_extensions.h"

namespace wenla {

namespace {

constexpr const char* kMusicTag = "music";

} // namespace

void MusicService::Describe(TypeTable<MusicService>& type) {
    type.Inject(&MusicService::Construct);
}

void MusicService::Construct(SoundService& soundService) {
    soundService_ = soundService;
}

void MusicService::UpdatePlayList(std::vector<std::string> newPlayList) {
    playList_ = std::move(newPlayList);
    // With "a" playing, a new list of "a" and "b" changes nothing, while a list of only "b" starts
    // "b" at once.
    if (!Contains(playList_, previousTrack_) || !soundService_->IsPlayingByTag(kMusicTag)) {
        PlayNextTrack();
    }
}

void MusicService::PlayNextTrack() {
    // This stop must not start a track of its own.
    changingTrack_ = true;
    soundService_->StopSoundsWithTag(kMusicTag);
    changingTrack_ = false;

    std::vector<std::string> others = playList_;
    // From "a" and "b" after "a", only "b" is left to draw. A list of only "a" leaves nothing, so
    // the draw falls back on the full list and "a" repeats.
    std::erase(others, previousTrack_);
    previousTrack_ = ListExtensions::GetRandomItem(others.empty() ? playList_ : others);
    soundService_->Play(previousTrack_, SoundType::Music, kMusicTag, true, {*this, &MusicService::Resume});
}

void MusicService::StopForced(float) {
    soundService_->StopSoundsWithTag(kMusicTag);
}

void MusicService::Resume() {
    if (!changingTrack_) {
        PlayNextTrack();
    }
}

void MusicPlayer::Describe(TypeTable<MusicPlayer>& type) {
    type.Field("playList", &MusicPlayer::playList).Inject(&MusicPlayer::musicService_);
}

void MusicPlayer::OnStart() {
    musicService_->UpdatePlayList(playList);
}

} // namespace wenla
