/*
 * Reads the achievement table from a text asset on first use and keeps the result for later
 * callers.
 */
#include "story/rewards/achievements_config.h"

#include "engine/assets/assets.h"
#include "engine/assets/basic_assets.h"
#include "engine/core/text_tools.h"

namespace wenla {

void AchievementsConfig::Initialize() {
    // Both the initialize hook and the first reader can arrive here; a second parse would append
    // every row again.
    if (!initialized_) {
        ParseConfig();
    }
}

std::vector<Achievement>& AchievementsConfig::GetAchievements() {
    Initialize();
    return achievements_;
}

void AchievementsConfig::ParseConfig() {
    const std::vector<std::string> lines = Split(Assets::Load<TextAsset>(configCSVPath)->text, '\n');
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string> fields = Split(lines[line], ',');
        const std::optional<int> id = ParseInt(fields[0]);
        const std::optional<int> score = fields.size() > 1 ? ParseInt(fields[1]) : std::nullopt;
        if (id && score) {
            // "3,500" becomes id 3 with target 500, and the constructor loads its stored progress
            // at once.
            achievements_.emplace_back(*id, *score);
        }
    }
    initialized_ = true;
}

} // namespace wenla
