/// The service that holds the table of achievements, in the order in which they are earned.
#pragma once

#include "engine/core/object.h"
#include "engine/scene/container.h"
#include "story/rewards/achievement.h"

namespace wenla {

/// The table is a header line, then "id,score" for each achievement. Other lines are skipped.
class AchievementsConfig final : public Object, public IInitializeHook {
public:
    static constexpr std::string_view configCSVPath = "AchievementsConfig";
    static constexpr int stickersCount = 34;

    void Initialize() override;
    /// Parsed once, so every reader shares the same achievements.
    std::vector<Achievement>& GetAchievements();

private:
    void ParseConfig();

    std::vector<Achievement> achievements_;
    bool initialized_ = false;
};

} // namespace wenla
