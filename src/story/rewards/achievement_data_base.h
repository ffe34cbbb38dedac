/// The achievement track: which achievement is being filled, and what follows when it is received.
#pragma once

#include "engine/core/event.h"
#include "story/rewards/achievement.h"

namespace wenla {

class StickerService;

/// The table's achievements come one after another. Then the sticker achievement repeats for as long as a
/// sticker is missing, and after that there is no current achievement.
class AchievementDataBase {
public:
    static constexpr int stickerAchievementDefaultID = 1000;
    static constexpr int kTrackIsOver = -1;

    /// What the track keeps in the stored settings.
    struct AchievementPrefs {
        static int AchievementGainCount();
        static void SetAchievementGainCount(int count);
        static int CurrentAchievement();
        static void SetCurrentAchievement(int id);
        /// Nothing reads or writes it: the room button's bar fills from nothing on every visit.
        static float lastSavedProgress();
        static void SetLastSavedProgress(float progress);
    };

    /// With the id of the one received, once the track has moved on.
    Event<int> OnAchievementReceive;

    static AchievementDataBase& Instance();
    AchievementDataBase();

    /// Null when the track is over.
    const Achievement* CurrentAchievement() const { return Find(currentAchieveID_); }
    bool AchievementAvailable() const { return CurrentAchievement() != nullptr; }
    int CurrentAchievementID() const { return currentAchieveID_; }
    /// An id beyond the table means the sticker achievement.
    void SetCurrentAchievementID(int id);
    /// How many have been received, stickers included.
    int AchievementGained() const;

    /// From 0 to 1.
    float GetPercentComplete(int id) const;
    AchievementStatus GetAchievementStatus(int id) const;
    /// The lowest id that has not been received, or else the sticker achievement's.
    int GetFirstUnavailableAchievement() const;

    /// To the current achievement, if there is one.
    void AddScore(int count);
    bool CanReceive(int achievementID) const;
    bool CanReceive() const { return CanReceive(currentAchieveID_); }
    bool TryReceiveCurrentAchievement();

    void ResetDataBase();
    void InitAchievements() { ResetDataBase(); }
    void ResetAchievementProgress(int id);
    void DebugSetStatus(int id, AchievementStatus status);

private:
    const Achievement* Find(int id) const;
    Achievement* Find(int id);
    void MoveOnFrom(int receivedID);

    std::vector<Achievement>& baseAchievements_;
    Achievement stickerAchievement_;
    Ref<StickerService> stickerService_;
    int currentAchieveID_ = 0;
};

} // namespace wenla
