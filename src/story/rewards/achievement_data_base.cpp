/*
 * Runs the achievement track: score goes to the current achievement, and receiving a filled one
 * selects the next. The table's achievements belong to `AchievementsConfig` and are changed here
 * in place, while the sticker achievement is held here. The current id lives both in memory and in
 * the settings, so changes go through `SetCurrentAchievementID`, which writes both.
 */
#include "story/rewards/achievement_data_base.h"

#include "engine/core/lists.h"
#include "engine/core/per_run.h"
#include "engine/device/device.h"
#include "story/rewards/achievements_config.h"
#include "story/rewards/sticker_service.h"

namespace wenla {

namespace {

// Players' progress is stored under these names, so a renamed key no longer finds it.
constexpr std::string_view kCurrentKey = "CurrentAchievement";
constexpr std::string_view kGainCountKey = "AchievementGainCount";
constexpr std::string_view kLastProgressKey = "AchievementPrefs_lastVisableProgress";

} // namespace

int AchievementDataBase::AchievementPrefs::AchievementGainCount() {
    return Device::Settings().GetInt(kGainCountKey);
}

void AchievementDataBase::AchievementPrefs::SetAchievementGainCount(int count) {
    Device::Settings().SetInt(kGainCountKey, count);
}

int AchievementDataBase::AchievementPrefs::CurrentAchievement() {
    return Device::Settings().GetInt(kCurrentKey);
}

void AchievementDataBase::AchievementPrefs::SetCurrentAchievement(int id) {
    Device::Settings().SetInt(kCurrentKey, id);
}

float AchievementDataBase::AchievementPrefs::lastSavedProgress() {
    return Device::Settings().GetFloat(kLastProgressKey);
}

void AchievementDataBase::AchievementPrefs::SetLastSavedProgress(float progress) {
    Device::Settings().SetFloat(kLastProgressKey, progress);
}

AchievementDataBase& AchievementDataBase::Instance() {
    return PerRun<AchievementDataBase>();
}

AchievementDataBase::AchievementDataBase()
    : baseAchievements_(Container::Project().Resolve<AchievementsConfig>().GetAchievements()),
      stickerAchievement_(stickerAchievementDefaultID,
                          baseAchievements_.at(baseAchievements_.size() - 1).scoreCount),
      stickerService_(Container::Project().Resolve<StickerService>()),
      currentAchieveID_(AchievementPrefs::CurrentAchievement()) {}

void AchievementDataBase::SetCurrentAchievementID(int id) {
    // With a last id of 11, 12 becomes 1000, while -1 passes unchanged and ends the track.
    currentAchieveID_ = id > baseAchievements_.back().id ? stickerAchievementDefaultID : id;
    AchievementPrefs::SetCurrentAchievement(currentAchieveID_);
}

int AchievementDataBase::AchievementGained() const {
    return AchievementPrefs::AchievementGainCount();
}

float AchievementDataBase::GetPercentComplete(int id) const {
    const Achievement* achievement = Find(id);
    return achievement ? achievement->NormalizedProgress() : 0;
}

AchievementStatus AchievementDataBase::GetAchievementStatus(int id) const {
    const Achievement* achievement = Find(id);
    return achievement ? achievement->status : AchievementStatus::Unavailable;
}

int AchievementDataBase::GetFirstUnavailableAchievement() const {
    // Serves as both the upper bound of the search and the answer when everything in the table is
    // received.
    int first = stickerAchievementDefaultID;
    for (const Achievement& achievement : baseAchievements_) {
        if (achievement.status != AchievementStatus::Received && achievement.id < first) {
            first = achievement.id;
        }
    }
    return first;
}

void AchievementDataBase::AddScore(int count) {
    // Once the track is over nothing is found for its id, and the score is dropped.
    if (Achievement* current = Find(currentAchieveID_)) {
        current->AddProgress(count);
    }
}

bool AchievementDataBase::CanReceive(int achievementID) const {
    return achievementID == currentAchieveID_ &&
           GetAchievementStatus(achievementID) == AchievementStatus::Filled;
}

bool AchievementDataBase::TryReceiveCurrentAchievement() {
    if (!CanReceive()) {
        return false;
    }
    Achievement& received = *Find(currentAchieveID_);
    received.status = AchievementStatus::Received;
    // Saved before the track moves on, because `MoveOnFrom` may reset this same object when it is
    // the sticker achievement.
    received.SaveProgress();
    AchievementPrefs::SetAchievementGainCount(AchievementGained() + 1);
    MoveOnFrom(received.id);
    // Raised last, so listeners that ask for the current achievement get the next one.
    OnAchievementReceive.Raise(received.id);
    return true;
}

void AchievementDataBase::MoveOnFrom(int receivedID) {
    int next = stickerAchievementDefaultID;
    for (int position = 0; position < Count(baseAchievements_); ++position) {
        if (baseAchievements_[position].id == receivedID) {
            // Uses a position as an id, so the table's ids have to count up from 0. With ids 0 to
            // 11, receiving 4 leads to 5, and receiving 11 gives 12, which the setter turns into
            // the sticker achievement. An id not in the table, such as the sticker's own, keeps
            // the default.
            next = position + 1;
        }
    }
    SetCurrentAchievementID(next);
    if (currentAchieveID_ != stickerAchievementDefaultID) {
        return;
    }
    // The listener hands out this receipt's sticker only afterwards, so the last sticker arms one more round.
    if (stickerService_->AllStickersAvailable()) {
        SetCurrentAchievementID(kTrackIsOver);
    } else {
        // Clears the score and the `Received` status, so the same achievement can be filled again.
        stickerAchievement_.ResetProgress();
    }
}

void AchievementDataBase::ResetDataBase() {
    for (Achievement& achievement : baseAchievements_) {
        achievement.ResetProgress();
    }
    stickerAchievement_.ResetProgress();
    // The track begins at id 0, the one that `ResetProgress` gives a head start.
    SetCurrentAchievementID(0);
}

void AchievementDataBase::ResetAchievementProgress(int id) {
    if (Achievement* achievement = Find(id)) {
        achievement->ResetProgress();
    }
}

void AchievementDataBase::DebugSetStatus(int id, AchievementStatus status) {
    if (Achievement* achievement = Find(id)) {
        // Leaves the score alone. `CanReceive` looks only at the status, so a current achievement
        // set to `Filled` can be received at any score.
        achievement->status = status;
        achievement->SaveProgress();
    }
}

const Achievement* AchievementDataBase::Find(int id) const {
    if (id == stickerAchievementDefaultID) {
        return &stickerAchievement_;
    }
    const Achievement* last = nullptr;
    for (const Achievement& achievement : baseAchievements_) {
        if (achievement.id == id) {
            // No early exit: if an id occurs twice, the later row wins.
            last = &achievement;
        }
    }
    return last;
}

Achievement* AchievementDataBase::Find(int id) {
    // `as_const` selects the const overload; without it this would call itself forever. The cast
    // is valid because the caller's object is not const.
    return const_cast<Achievement*>(std::as_const(*this).Find(id));
}

} // namespace wenla
