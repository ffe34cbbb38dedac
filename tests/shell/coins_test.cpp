#include "engine/core/clock.h"
#include "engine/device/device.h"
#include "engine/ui/graphics/ui_text.h"
#include "shell/coins/gold_counter.h"
#include "shell/coins/gold_gainer.h"
#include "shell/coins/text_gold_counter.h"
#include "story/engine/story_mod_controller.h"
#include "support/game_test.h"

namespace wenla {

namespace {

class CoinsTest : public GameTest {
protected:
    CoinsTest() { Play("until scene MainMenu"); }

    static GoldCounter& Coins() { return GoldCounter::Inst(); }
    /// A salon's reward, a story step's payment and a present bought.
    static void PlayAStoryFlow() {
        Coins().AddPendingReward(100);
        Coins().AddProvisionalCoins(300);
        Coins().AddProvisionalCoins(-50);
    }
    void ExpectAfterARestart(int balance) {
        Relaunch();
        Play("until scene MainMenu");
        EXPECT_EQ(Coins().CoinsCount(), balance);
        EXPECT_EQ(Coins().debet(), 0);
        EXPECT_EQ(Coins().rollBack(), 0);
    }
};

TEST_F(CoinsTest, WhatWasNeverConfirmedCancelsOutAfterARestart) {
    PlayAStoryFlow();
    EXPECT_EQ(Coins().CoinsCount(), 1250);
    EXPECT_FALSE(Coins().SpendGold(1251));
    EXPECT_TRUE(Coins().SpendGold(200)); // Final at once.
    ExpectAfterARestart(800);
}

TEST_F(CoinsTest, WhatWasConfirmedIsPaidOnceAndSurvivesARestart) {
    PlayAStoryFlow();
    Coins().Confirm();
    ExpectAfterARestart(1350);
}

// An earlier version kept what each chapter had paid, to take it back when the chapter began again. Its keys
// may still be in a save; they mean nothing now.
TEST_F(CoinsTest, ASaveWithTheOldChapterKeysSettlesByTheBufferAlone) {
    Device::Settings().SetInt("CountGold", 1500);
    Device::Settings().SetInt("GoldDebet", 100);
    Device::Settings().SetInt("GoldRollBack", -400);
    Device::Settings().SetInt("GoldChapterPaid", 380);
    Device::Settings().SetInt("GoldDebetBesideChapter", 100);
    ExpectAfterARestart(1200);
    Coins().AddPendingReward(100);
    Coins().Confirm();
    EXPECT_EQ(Coins().CoinsCount(), 1300);
}

// The gift counts as paid only while its flag holds exactly 1, so a flag that cannot be read pays it again.
TEST_F(CoinsTest, TheFirstRunGiftIsPaidOnceWhileItsFlagHoldsOne) {
    EXPECT_EQ(Coins().CoinsCount(), 1000);
    Coins().InitStartMoney();
    EXPECT_EQ(Coins().CoinsCount(), 1000);
    int balance = 1000;
    for (const SettingValue& spoilt :
         {SettingValue("}{"), SettingValue(1.0F), SettingValue(2), SettingValue(0)}) {
        Device::Settings().Set("StartGoldGain", spoilt);
        Coins().InitStartMoney();
        balance += 1000;
        EXPECT_EQ(Coins().CoinsCount(), balance);
        EXPECT_EQ(Device::Settings().GetInt("StartGoldGain"), 1);
    }
}

TEST_F(CoinsTest, LabelsCountToTheBalanceEvenWhileHiddenAndTheStoryCanWaitForThem) {
    Play("wait 2.1");
    const TextGoldCounter& label = *Find("Safe/Coins").FindBelow<TextGoldCounter>();
    label.Owner().SetActive(false);
    Coins().AddCoins(150);
    EXPECT_EQ(label.ghostText->Text(), "+150");
    Play("wait 0.5");
    EXPECT_FALSE(Coins().CountersReady());

    Coins().AddCoins(-200);
    EXPECT_EQ(label.ghostText->Text(), "-50");
    Play("wait 2.1");
    EXPECT_EQ(label.mytext->Text(), "950");
    EXPECT_TRUE(Coins().CountersReady());
}

TEST_F(CoinsTest, TheGainerGivesBackItsPausesAtItsEndAndWhenItsSceneIsLeft) {
    StoryModController& story = *StoryModController::Instance;
    story.inStory = true;
    bool finished = false;
    GoldGainer::Instance->GainGold(100, [&] { finished = true; });
    EXPECT_TRUE(story.InPause());
    Play("wait 4");
    EXPECT_TRUE(finished);
    EXPECT_FALSE(story.InPause());

    story.SetInPause(true); // Someone else's.
    GoldCounter::GoldGained.Raise(100);
    GoldCounter::GoldGained.Raise(100);
    story.inStory = false;
    Play("load TestScenes");
    EXPECT_TRUE(story.InPause());
    story.SetInPause(false);
    EXPECT_FALSE(story.InPause());
}

} // namespace

} // namespace wenla
