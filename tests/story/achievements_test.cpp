/*
 * Checks that score fills achievements one after another, that stickers take over once the table
 * runs out, and how a stored state is read back. Score goes into the shared database through Earn,
 * which adds it and then tries to receive the current achievement. The outcome is read from return
 * values and from the device settings, where a state is kept as progress and status with a
 * semicolon between them.
 */
#include "engine/device/device.h"
#include "engine/types/type_table.h"
#include "story/rewards/achievement_data_base.h"
#include "story/rewards/achievements_config.h"
#include "story/rewards/sticker_service.h"
#include "support/engine_test.h"

namespace wenla {
namespace {

constexpr int kStickerID = AchievementDataBase::stickerAchievementDefaultID;

class AchievementsTest : public EngineTest {
protected:
    /// Two good lines among malformed ones.
    AchievementsTest() {
        // The header, a line whose id is no number, one with no score and an empty one must be
        // skipped, which leaves achievement 0 at 300 points and achievement 1 at 100.
        store.AddYaml("table", R"(Table: {asset: TextAsset, address: AchievementsConfig,
                                          text: "id,score\r\n0,300,cup\r\nx,5\n7\n\n1,100\n"})");
        Container::Project().Bind<AchievementsConfig>();
        Container::Project().Bind<StickerService>();
    }

    static AchievementDataBase& Track() { return AchievementDataBase::Instance(); }
    static StickerService& Stickers() {
        StickerService& stickers = Container::Project().Resolve<StickerService>();
        stickers.Initialize();
        return stickers;
    }
    static bool Earn(int score) {
        Track().AddScore(score);
        return Track().TryReceiveCurrentAchievement();
    }
};

TEST_F(AchievementsTest, AreFilledAndReceivedInTurn) {
    Stickers();
    Track().InitAchievements();
    EXPECT_EQ(Device::Settings().GetText("Achievement_0_state"), "200;Disabled");
    EXPECT_FALSE(Earn(99));
    // Filling starts 200 points in, so 99 more make 299 of 300 and fail, while another 50 make 349
    // and pass.
    EXPECT_TRUE(Earn(50));
    EXPECT_EQ(Device::Settings().GetText("Achievement_0_state"), "349;Received");
    EXPECT_EQ(Track().GetPercentComplete(1), 0) << "what is left over is not carried on";

    EXPECT_TRUE(Earn(100));
    EXPECT_EQ(Device::Settings().GetInt("CurrentAchievement"), kStickerID);
    EXPECT_EQ(Track().AchievementGained(), 2);
    EXPECT_EQ(Track().GetAchievementStatus(7), AchievementStatus::Unavailable);
}

TEST_F(AchievementsTest, StickersRepeatUntilOneRoundAfterTheLast) {
    StickerService& stickers = Stickers();
    Track().SetCurrentAchievementID(2);
    Track().OnAchievementReceive.Add(stickers, &StickerService::TryToUnlockSticker);
    int rounds = 0;
    // A receipt raises the event that unlocks a sticker, so the loop ends by itself; the bound of
    // 100 stops the test if it does not.
    while (Earn(100)) {
        ASSERT_LT(++rounds, 100);
    }
    EXPECT_EQ(rounds, AchievementsConfig::stickersCount + 1);
    EXPECT_EQ(Device::Settings().GetInt("Sticker_33"), 1);
    EXPECT_FALSE(stickers.TryToUnlockSticker());
    EXPECT_FALSE(Track().AchievementAvailable());
}

TEST_F(AchievementsTest, ADamagedStateReadsAsUnearned) {
    // The number survives an unknown status, but a missing separator or an unreadable number drops
    // both halves.
    const struct {
        const char* stored;
        int progress;
        AchievementStatus status;
    } cases[] = {{"300;Filled", 300, AchievementStatus::Filled},
                 {"40;Shiny", 40, AchievementStatus::Disabled},
                 {"40", 0, AchievementStatus::Disabled},
                 {"lots;Filled", 0, AchievementStatus::Disabled}};
    for (const auto& [stored, progress, status] : cases) {
        Device::Settings().SetText("Achievement_0_state", stored);
        const Achievement achievement(0, 300);
        EXPECT_EQ(achievement.Progress(), progress) << stored;
        EXPECT_EQ(achievement.status, status) << stored;
    }
}

} // namespace
} // namespace wenla
