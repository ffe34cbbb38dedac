// The rate dialog in her own room, as she meets it on her free days.

#include "engine/core/format.h"
#include "engine/device/recording_platform.h"
#include "shell/coins/gold_counter.h"
#include "support/game_test.h"

namespace wenla {

namespace {

constexpr std::string_view kDialog = "Rating/Dialog/Panel";

class RateDialogTest : public GameTest {
protected:
    /// Her free dress-up, on a day after the last one on which she was asked.
    void EnterTheRoom() {
        // The stored day is the one before the test clock's first, so that the dialog is due on
        // the next load.
        Play(R"(setting RateGameLastAskDate "05/31/2026 00:00:00"
load HouseYonnaGameDressUp
wait 0.5)");
    }

    bool Visible(std::string_view target) {
        // FailureOf gives "no failure" when the expectation holds, so a hidden object yields false
        // here and does not fail the test.
        return FailureOf(Format("expect visible {}", target)) == "no failure";
    }
    bool Asked() { return Visible(kDialog); }
    std::vector<float> StarScales() {
        std::vector<float> scales;
        for (int star = 1; star <= 5; ++star) {
            // Stars count from 1 and the vector from 0: StarScales()[3] is Star4.
            scales.push_back(Find(Format("Star{}/Lit", star)).LocalScale().x);
        }
        return scales;
    }
};

TEST_F(RateDialogTest, TheFirstDayOnlyNotesTheDateAndThenItAsksOnceADayUntilAnswered) {
    Play("load HouseYonnaGameDressUp\nwait 0.5");
    EXPECT_FALSE(Asked());
    EXPECT_EQ(Play("setting RateGameLastAskDate").AsText(), "06/01/2026 00:00:00");

    // Sets the clock before the load, so that the room opens on the day given.
    const auto visit = [this](std::string_view day) {
        Play(Format("clock {}T09:00:00\nload HouseYonnaGameDressUp\nwait 0.5", day));
        return Asked();
    };
    EXPECT_TRUE(visit("2026-06-02"));
    // Closing is no answer: it quiets the dialog for that day, and the next day's visit asks
    // again.
    Play(Format("tap {}/Close\nwait 0.5", kDialog));
    EXPECT_FALSE(visit("2026-06-02"));

    EXPECT_TRUE(visit("2026-06-03"));
    // Ok after a star is an answer. It sets RateGameIsAlredyRated, and from then on neither the
    // next day nor a month later asks.
    Play(Format("tap Star1\ntap {}/Ok\nwait 2", kDialog));
    EXPECT_EQ(Play("setting RateGameIsAlredyRated").AsInt(), 1);
    EXPECT_FALSE(visit("2026-06-04"));
    EXPECT_FALSE(visit("2026-07-04"));
}

TEST_F(RateDialogTest, AChangedChoiceLightsUpToTheNewStarAndPopsOnlyThatOne) {
    EnterTheRoom();
    for (int star = 1; star <= 5; ++star) {
        EXPECT_FALSE(Visible(Format("Star{}/Lit", star))) << star;
    }
    Play("tap Star2\ntap Star4\nwait 0.05");
    // 0.05 s after the second tap Star4 is still swollen by its pop, and Star2's own pop has been
    // cut short. Star2's scale at that moment is noted to show that nothing moves it afterwards.
    EXPECT_GT(StarScales()[3], 1);
    const float second = StarScales()[1];
    Play("wait 0.4");
    EXPECT_EQ(StarScales()[3], 1);
    EXPECT_EQ(StarScales()[1], second) << "a pop cut short stays as it was";
    for (int star = 1; star <= 5; ++star) {
        EXPECT_EQ(Visible(Format("Star{}/Lit", star)), star <= 4) << star;
    }
    EXPECT_TRUE(Visible(Format("{}/Ok", kDialog)));
}

TEST_F(RateDialogTest, FewStarsOnlyThankHerAndManyPayHerOnceWhenSheIsBackFromTheStore) {
    struct Case {
        int stars;
        std::vector<std::string> links;
        int coins;
        bool stillAsking;
    };
    // Three stars open no link, pay nothing and close the dialog. Four open the store and pay 200
    // on the way back, with the dialog open until then. The order matters: both cases start from
    // 1000 coins because the first adds none.
    for (const auto& [stars, links, coins, stillAsking] :
         {Case{3, {}, 1000, false}, {4, {"market://details?id=org.example.wenla"}, 1200, true}}) {
        // The case before has set the flag to 1, and while it stands the dialog does not come.
        Play("setting RateGameIsAlredyRated 0");
        EnterTheRoom();
        Phone().record.links.clear();
        Play(Format("tap Star{}\nwait 0.3\ntap {}/Ok", stars, kDialog));
        // The stars are gone at once, and the close button does not count while her answer is celebrated.
        EXPECT_FALSE(Visible("Star1")) << stars;
        Play(Format("wait 0.2\ntap {}/Close\nwait 0.2", kDialog));
        EXPECT_TRUE(Asked()) << stars;
        Play("wait 2");
        EXPECT_TRUE(Visible("Thanks/Panel")) << stars;
        EXPECT_EQ(Phone().record.links, links);
        EXPECT_EQ(Asked(), stillAsking) << stars;
        // Going to the store pays nothing yet; the coins come with the return.
        EXPECT_EQ(GoldCounter::Inst().CoinsCount(), 1000);

        // Coming back from the store is both a resume and a gain of focus; either pays, once.
        Play("pause\nresume\nwait 2\npause\nresume\nwait 2");
        EXPECT_FALSE(Asked()) << stars;
        EXPECT_EQ(GoldCounter::Inst().CoinsCount(), coins) << stars;
        // The stored count is read as well as the counter's, so the payment must have reached the
        // settings.
        EXPECT_EQ(Play("setting CountGold").AsInt(), coins) << stars;
        Play("tap Thanks/Panel/Yes\nwait 0.5");
    }
}

} // namespace

} // namespace wenla
