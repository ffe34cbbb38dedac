/// One goal on the achievement track: a score to fill, and how far the player has come.
#pragma once

#include "engine/core/enums.h"

namespace wenla {

/// `Disabled` while it is being filled; `Unavailable` answers for an id that does not exist.
WENLA_ENUM(AchievementStatus, Disabled, Filled, Received, Unavailable)

class Achievement {
public:
    /// The first achievement starts every new track with this much.
    static constexpr int kHeadStart = 200;

    const int id;
    const int scoreCount;
    AchievementStatus status = AchievementStatus::Disabled;

    /// Loads its stored state.
    Achievement(int id, int scoreCount);

    int Progress() const { return progress_; }
    bool Complete() const { return progress_ >= scoreCount; }
    float NormalizedProgress() const;

    // These two save at once.
    void AddProgress(int count);
    void ResetProgress();

    void LoadProgress();
    void SaveProgress() const;

private:
    int progress_ = 0;
};

} // namespace wenla
