/*
 * Turns the player's level and hearts in each style into points for both girls, and from the
 * totals decides the winner and the stars. CheckScores judges each entry with freshly drawn luck
 * and adds up the results. Later additions go through the same final check, which keeps the winner
 * and the larger total in step with the sums.
 */
#include "dressup/show/show_scores.h"

#include "dressup/wardrobe/formuls.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/device/settings_store.h"

namespace wenla {
namespace {

constexpr float kPointsPerHeartAndLevel = 10;
/// How much of the player's points a level is worth to the rival.
constexpr float kSharePerLevel = 0.2f;
/// Without the quest's item a judge shows the player no more than this.
constexpr int kBestLevelWithoutItem = 3;

/// Saves have the blank at its end.
constexpr std::string_view kPercentToWinKey = "nowPercentToWin ";
constexpr int kFreshPercentToWin = 80;
constexpr int kPercentToWinStep = 10;

int AsLevel(int level) {
    return Clamp(level, 1, Formuls::kTopLevel);
}

/// How many levels the rival is above the player.
int LeadFor(float percent) {
    constexpr std::array<int, Formuls::chanceScore.size()> kLeads{-1, 1, -2, 0};
    // Each band is as wide as its chance, and what a failed band covers is taken off. With widths
    // of 30 and 20, a draw of 45 misses the first band, leaves 15 and lands in the second, for a
    // lead of 1.
    for (std::size_t band = 0; band < kLeads.size(); ++band) {
        if (percent <= Formuls::chanceScore[band]) {
            return kLeads[band];
        }
        percent -= Formuls::chanceScore[band];
    }
    return 0;
}

} // namespace

ShowScores::Luck ShowScores::Luck::Draw(bool lacksQuestItem) {
    constexpr int kChances = 11;
    constexpr int kProfitableChances = 8;
    Luck luck{Random::Float(0, 100)};
    luck.profits = lacksQuestItem && Random::Int(0, kChances) < kProfitableChances;
    return luck;
}

ModelShowResult ShowScores::ForcedBy(const ModelShowRule& rule) {
    switch (rule.playerResult) {
    case ModelShowRule::Result::MustWin:
        return ModelShowResult::PlayerNeedWeen;
    case ModelShowRule::Result::MustLose:
        return ModelShowResult::PlayerNeedLose;
    default:
        return ModelShowResult::Random;
    }
}

StyleVerdict ShowScores::Judge(const Entry& entry, ModelShowResult result, Luck luck) {
    int shown = entry.level;
    // Clamped and turned back into a difference, so a rival of a top-level player gets no lead: 5
    // + 1 becomes 5, a lead of 0.
    int lead = AsLevel(entry.level + LeadFor(luck.percent)) - entry.level;
    if (entry.lacksQuestItem) {
        // Levels 1 to 5 are shown as 2, 3, 1, 2, 3.
        shown = entry.level % kBestLevelWithoutItem + 1;
        lead = luck.profits ? 1 : 0;
    }
    // A forced result corrects only a lead that goes the wrong way, so that every single style
    // favours the chosen girl.
    if (result == ModelShowResult::PlayerNeedWeen && lead >= 0) {
        lead = -1;
    } else if (result == ModelShowResult::PlayerNeedLose && lead <= 0) {
        lead = 1;
    }
    // Uses the true level, not the shown one, so a missing item costs the player no points. Level
    // 3 with 2 hearts gives 60; a rival one level below gets 48, one above 72.
    const float rate = static_cast<float>(entry.level * entry.hearts) * kPointsPerHeartAndLevel;
    return {shown, AsLevel(shown + lead), rate, rate * (1 + kSharePerLevel * static_cast<float>(lead))};
}

void ShowScores::CheckScores(const std::vector<Entry>& entries, ModelShowResult result) {
    *this = {};
    for (const Entry& entry : entries) {
        maxStyleLvl = Max(maxStyleLvl, entry.level);
        minStyleLvl = Min(minStyleLvl, entry.level);
        // A style listed twice would keep its last verdict but count twice in the totals.
        const StyleVerdict& verdict = verdicts[entry.style] =
            Judge(entry, result, Luck::Draw(entry.lacksQuestItem));
        allPlayerScore += verdict.styleRatePlayer;
        allEnemyScore += verdict.styleRateEnemy;
    }
    CheckMaxScore();
}

void ShowScores::CheckMaxScore() {
    playerWin = allPlayerScore >= allEnemyScore;
    maxScore = Max(allPlayerScore, allEnemyScore);
    // Each win takes 10 off, from 80 to 70 and so on, but never below 10. A loss puts it back to
    // 80.
    const int lowered = Max(nowPercentToWin() - kPercentToWinStep, kPercentToWinStep);
    Device::Settings().SetInt(kPercentToWinKey, playerWin ? lowered : kFreshPercentToWin);
}

void ShowScores::AddRatePlaer(float count) {
    allPlayerScore += count;
    CheckMaxScore();
}

void ShowScores::AddRateEnemy(float count) {
    allEnemyScore += count;
    CheckMaxScore();
}

int ShowScores::Stars(const ModelShowRule& rule) const {
    // With levels 2, 4 and 5 a winner gets 5 stars and a loser 2, unless the rule fixes the
    // number.
    return rule.starOverride.value_or(playerWin ? maxStyleLvl : minStyleLvl);
}

int ShowScores::nowPercentToWin() {
    return Device::Settings().GetInt(kPercentToWinKey, kFreshPercentToWin);
}

} // namespace wenla
