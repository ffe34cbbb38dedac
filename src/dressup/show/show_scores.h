/// The arithmetic of a model show: what each judge gives both girls, and who is ahead.
#pragma once

#include "dressup/show/model_show_rule.h"
#include "dressup/wardrobe/style_slots.h"
#include "engine/core/lists.h"

namespace wenla {

/// The result that a rule forces on the scoring.
WENLA_ENUM(ModelShowResult, Random, PlayerNeedWeen, PlayerNeedLose)

/// One judge's opinion of both outfits.
struct StyleVerdict {
    /// The levels on her tablet, from 1 to 5.
    int scoreRatePlayer = 1;
    int scoreRateEnemy = 1;
    /// The points that go to each bar.
    float styleRatePlayer = 0;
    float styleRateEnemy = 0;
};

/// Only the player's outfit is rated. The rival's levels are drawn near hers, so that every show is close.
class ShowScores {
public:
    /// How the player did in one of the quest's styles.
    struct Entry {
        StyleSlots style = StyleSlots::All;
        int level = 1;
        int hearts = 1;
        /// The extra quest asked for an item in this style, and she wears none.
        bool lacksQuestItem = false;
    };

    /// The rival's luck with one judge.
    struct Luck {
        /// From 0 to 100, through the bands of `Formuls::chanceScore`.
        float percent = 0;
        /// She gains a level from the player's missing item.
        bool profits = false;

        /// The second draw is made only for a style that misses the quest's item.
        static Luck Draw(bool lacksQuestItem);
    };

    OrderedMap<StyleSlots, StyleVerdict> verdicts;
    float allPlayerScore = 0;
    float allEnemyScore = 0;
    /// The larger total.
    float maxScore = 0;
    /// The player's best and worst level.
    int maxStyleLvl = 1;
    int minStyleLvl = 5;
    /// A tie goes to her.
    bool playerWin = true;

    static ModelShowResult ForcedBy(const ModelShowRule& rule);
    static StyleVerdict Judge(const Entry& entry, ModelShowResult result, Luck luck);
    void CheckScores(const std::vector<Entry>& entries, ModelShowResult result);
    void CheckMaxScore();
    void AddRatePlaer(float count);
    void AddRateEnemy(float count);
    float GetRatePlaer() const { return allPlayerScore; }
    float GetRateEnemy() const { return allEnemyScore; }
    /// From 1 to 5.
    int Stars(const ModelShowRule& rule) const;

    /// Stored, and logged at each show. It decides nothing.
    static int nowPercentToWin();
};

} // namespace wenla
