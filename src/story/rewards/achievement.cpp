/*
 * Tracks the score and status of one goal and keeps both in the device settings as a single text.
 */
#include "story/rewards/achievement.h"

#include "engine/core/format.h"
#include "engine/core/maths.h"
#include "engine/core/text_tools.h"
#include "engine/device/device.h"

namespace wenla {

namespace {

std::string StateKey(int id) {
    return Format("Achievement_{0}_state", id);
}

} // namespace

Achievement::Achievement(int id, int scoreCount) : id(id), scoreCount(scoreCount) {
    LoadProgress();
}

float Achievement::NormalizedProgress() const {
    if (status == AchievementStatus::Received) {
        // A received goal counts as full whatever its stored score.
        return 1;
    }
    return Clamp01(static_cast<float>(progress_) / static_cast<float>(scoreCount));
}

void Achievement::AddProgress(int count) {
    // Not capped at the target: 180 plus 50 towards 200 is kept as 230, and only the normalized
    // value stops at 1.
    progress_ += count;
    if (Complete()) {
        status = AchievementStatus::Filled;
    }
    SaveProgress();
}

void Achievement::ResetProgress() {
    status = AchievementStatus::Disabled;
    progress_ = id == 0 ? kHeadStart : 0;
    SaveProgress();
}

void Achievement::LoadProgress() {
    const std::vector<std::string> parts = Split(Device::Settings().GetText(StateKey(id)), ';');
    // "120;Filled" gives 120 and `Filled`. Without a separator or a readable number, the goal
    // starts at 0 and `Disabled`; an unreadable status alone still keeps the score.
    const std::optional<int> stored = parts.size() > 1 ? ParseInt(parts[0]) : std::nullopt;
    progress_ = stored.value_or(0);
    status = AchievementStatus::Disabled;
    if (stored) {
        status = ParseEnum<AchievementStatus>(parts[1]).value_or(AchievementStatus::Disabled);
    }
}

void Achievement::SaveProgress() const {
    Device::Settings().SetText(StateKey(id), Format("{0};{1}", progress_, status));
}

} // namespace wenla
