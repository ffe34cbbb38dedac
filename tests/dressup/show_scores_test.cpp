/*
 * Checks how a fashion show is scored, from the verdict on a single style to the win, the stars
 * and the boost. Judge is tested with fixed luck, so its results are exact. CheckScores and the
 * boosted shows draw their own, so these are repeated many times and their wins or losses counted
 * within bounds. Part of the state lives in the device settings, where the percent to win and the
 * count of wins carry over from one show to the next within a test.
 */
#include "dressup/show/insta_star.h"
#include "dressup/show/show_scores.h"
#include "engine/device/device.h"
#include "engine/device/settings_store.h"
#include "support/engine_test.h"

namespace wenla {
namespace {

using enum ModelShowRuleType;
using ShowScoresTest = EngineTest;

// The rival's luck, by how her level compares with the player's.
constexpr ShowScores::Luck kOneBelow{40};
// Just past the 40 of kOneBelow, so the two together pin the boundary at which the rival turns
// from one level below to one above.
constexpr ShowScores::Luck kOneAbove{40.5f};
constexpr ShowScores::Luck kTwoBelow{85};
constexpr ShowScores::Luck kLevel{100};
// The same 40 as kOneBelow, but with the flag set the rival comes out one level above when the
// quest's item is lacking.
constexpr ShowScores::Luck kProfits{40, true};

const ModelShowRule& Rule(ModelShowRuleType type) {
    // Static, so that the rules outlive the call and the returned reference stays good for the
    // whole run.
    static const ModelShowRuleDispatcher rules;
    return *rules.GetRule(type);
}

// Each addition also decides anew who is winning, so the result is ready to be compared or boosted
// without a further check.
ShowScores Standing(float player, float rival) {
    ShowScores scores;
    scores.AddRatePlaer(player);
    scores.AddRateEnemy(rival);
    return scores;
}

TEST_F(ShowScoresTest, EachRuleJudgesAStyleAsTheTableSays) {
    struct Case {
        std::vector<ModelShowRuleType> rules;
        int level;
        int hearts;
        bool lacksItem;
        ShowScores::Luck luck;
        StyleVerdict expected;
    };
    const std::vector<ModelShowRuleType> byScore{Default, BadEnemy};
    // The player's points are level × hearts × 10, so level 4 with 5 hearts gives 200. The rival's
    // differ by a fifth of that for each level: 160 for one below, 240 for one above, 120 for two
    // below. Lacking the item lowers the shown level by two, from 5 to 3, but leaves the points at
    // 100. The two competitions fix the direction: the rival is above in the first and below in
    // the second, and her points move even where her level is held at 1 or 5.
    const Case cases[] = {
        {byScore, 4, 5, false, kOneBelow, {4, 3, 200, 160}},
        {byScore, 4, 5, false, kOneAbove, {4, 5, 200, 240}},
        {byScore, 4, 5, false, kTwoBelow, {4, 2, 200, 120}},
        {byScore, 4, 5, false, kLevel, {4, 4, 200, 200}},
        // The rival's level stays between 1 and 5, and her points with it.
        {byScore, 1, 1, false, kOneBelow, {1, 1, 10, 10}},
        {byScore, 2, 1, false, kTwoBelow, {2, 1, 20, 16}},
        {byScore, 5, 2, false, kOneAbove, {5, 5, 100, 100}},
        // Without the quest's item the tablet shows another level, but the points are those of the real one.
        {byScore, 5, 2, true, kProfits, {3, 4, 100, 120}},
        {byScore, 3, 2, true, kOneBelow, {1, 1, 60, 60}},

        {{FirstCompetition}, 4, 5, false, kTwoBelow, {4, 5, 200, 240}},
        {{FirstCompetition}, 4, 5, false, kLevel, {4, 5, 200, 240}},
        {{FirstCompetition}, 5, 2, false, kOneAbove, {5, 5, 100, 120}},
        {{FirstCompetition}, 3, 2, true, kOneBelow, {1, 2, 60, 72}},

        {{SecondCompetition}, 4, 5, false, kOneAbove, {4, 3, 200, 160}},
        {{SecondCompetition}, 4, 5, false, kTwoBelow, {4, 2, 200, 120}},
        {{SecondCompetition}, 1, 1, false, kLevel, {1, 1, 10, 8}},
        {{SecondCompetition}, 5, 2, true, kProfits, {3, 2, 100, 80}},
    };
    for (const Case& each : cases) {
        for (const ModelShowRuleType rule : each.rules) {
            // The row number comes from subtracting addresses, which works only while each is a
            // reference into cases and not a copy.
            SCOPED_TRACE(testing::Message() << "case " << &each - cases << ", " << EnumName(rule));
            const StyleVerdict verdict =
                ShowScores::Judge({StyleSlots::Cute, each.level, each.hearts, each.lacksItem},
                                  ShowScores::ForcedBy(Rule(rule)), each.luck);
            EXPECT_EQ(verdict.scoreRatePlayer, each.expected.scoreRatePlayer);
            EXPECT_EQ(verdict.scoreRateEnemy, each.expected.scoreRateEnemy);
            EXPECT_FLOAT_EQ(verdict.styleRatePlayer, each.expected.styleRatePlayer);
            EXPECT_FLOAT_EQ(verdict.styleRateEnemy, each.expected.styleRateEnemy);
        }
    }
}

TEST_F(ShowScoresTest, TheRuleDecidesHowOftenSheWinsAndWithHowManyStars) {
    struct Case {
        ModelShowRuleType rule;
        int fewestWins;
        int mostWins;
        int starsOfAWin;
        int starsOfALoss;
    };
    // Of 250 shows, 110 to 170 wins allow for chance under the ordinary rules. The competitions
    // leave none: the first is always lost and the second always won.
    const Case cases[] = {{Default, 110, 170, 4, 2},
                          {BadEnemy, 110, 170, 4, 2},
                          {FirstCompetition, 0, 0, 1, 1},
                          {SecondCompetition, 250, 250, 5, 5}};
    for (const Case& each : cases) {
        SCOPED_TRACE(EnumName(each.rule));
        int wins = 0;
        for (int show = 0; show < 250; ++show) {
            ShowScores scores;
            scores.CheckScores({{StyleSlots::Cute, 2, 1}, {StyleSlots::Bold, 4, 3}},
                               ShowScores::ForcedBy(Rule(each.rule)));
            wins += scores.playerWin;
            // 2 × 1 × 10 plus 4 × 3 × 10 makes 20 + 120 = 140, whatever the rule or the luck.
            ASSERT_EQ(scores.allPlayerScore, 140);
            ASSERT_EQ(scores.Stars(Rule(each.rule)), scores.playerWin ? each.starsOfAWin : each.starsOfALoss);
        }
        EXPECT_GE(wins, each.fewestWins);
        EXPECT_LE(wins, each.mostWins);
    }
}

TEST_F(ShowScoresTest, ATieIsHersAndTheStoredPercentFollowsEachCheck) {
    ShowScores scores;
    // Both totals are 0, and the tie goes to the player. Each win takes 10 from the stored percent
    // until it rests at 10, which the repeated last value checks.
    for (const int expected : {70, 60, 50, 40, 30, 20, 10, 10}) {
        scores.CheckMaxScore();
        EXPECT_TRUE(scores.playerWin);
        // The space at the end is part of the key; without it another setting would be read.
        EXPECT_EQ(Device::Settings().GetInt("nowPercentToWin "), expected);
    }
    scores.AddRateEnemy(1);
    // Adding to the rival's total repeats the check by itself. At 0 to 1 the player loses, and the
    // percent goes back up to 80.
    EXPECT_FALSE(scores.playerWin);
    EXPECT_EQ(Device::Settings().GetInt("nowPercentToWin "), 80);
}

TEST_F(ShowScoresTest, TheBoostWinsTheShowUntilSheHasWonSixInARow) {
    ShowScores ahead = Standing(100, 80);
    InstaStar::ComputeInstaStar(ahead);
    EXPECT_EQ(ahead.allPlayerScore, 300);
    EXPECT_EQ(ahead.allEnemyScore, 180);

    // The show above was the first win, so counting goes on from 2. Here she starts 50 behind and
    // still ends 100 ahead, 350 to 250.
    for (int wins = 2; wins <= 6; ++wins) {
        ShowScores behind = Standing(100, 150);
        InstaStar::ComputeInstaStar(behind);
        EXPECT_EQ(behind.allPlayerScore, 350);
        EXPECT_EQ(behind.allEnemyScore, 250);
        EXPECT_EQ(Device::Settings().GetInt("countPlayeWin"), wins);
    }

    int losses = 0;
    for (int show = 0; show < 100; ++show) {
        // Put back to 6 for every show, since a win moves it to 7 and a loss to 0, and either
        // would change the odds of the next.
        Device::Settings().SetInt("countPlayeWin", 6);
        ShowScores behind = Standing(100, 150);
        InstaStar::ComputeInstaStar(behind);
        losses += !behind.playerWin;
        // A loss is made by the rival's larger gain, 150 instead of 100, and it starts the count
        // of wins afresh.
        EXPECT_EQ(behind.allEnemyScore, behind.playerWin ? 250 : 300);
        EXPECT_EQ(Device::Settings().GetInt("countPlayeWin"), behind.playerWin ? 7 : 0);
    }
    // After six wins the boost succeeds about half the time, so 35 to 65 losses in 100 shows are
    // accepted.
    EXPECT_NEAR(losses, 50, 15);
}

} // namespace
} // namespace wenla
