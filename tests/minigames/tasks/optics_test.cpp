/*
 * Plays the optics salon, mostly through scripted taps and waits, and hands pointer events or
 * stage ends straight to a component where those are the subject. The fixture loads the scene for
 * each of its tests, and the plate tests switch on their station before they answer. The digit
 * draw needs no scene, so it is tested outside the fixture.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/frame/cures/wait_task_cure.h"
#include "minigames/tasks/optics/dalton_game.h"
#include "minigames/tasks/optics/glasses.h"
#include "minigames/tasks/optics/optics_mini_game.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

#include <set>

namespace wenla {
namespace {

class OpticsTest : public GameTest {
protected:
    OpticsTest() { Play("load SalonOptics"); }

    /// Presses the button with the plate's digit, or one without.
    void Answer(DaltonGame& game, bool right) {
        // The plate on show is recognised by its sprite, and its digit is looked up in the tablet
        // list. The value stays -1 if no tablet matches.
        int hidden = -1;
        for (const DaltonGame::DaltonTablet& plate : game.tablets) {
            hidden = plate.sprite == game.tablet->sprite ? plate.number : hidden;
        }
        for (const Ref<DaltonButton>& button : game.buttons) {
            if ((button->number == hidden) == right) {
                Play("tap " + button->Owner().Path() + "\nwait 1.1");
                return;
            }
        }
        FAIL() << "no such button";
    }
};

TEST(DaltonDigits, OfferEachOnceTheRightOneAlwaysAndTheLargestWrongOneNever) {
    for (const auto& [right, never] : {std::pair{3, 9}, std::pair{9, 8}}) {
        std::set<int> seen;
        // A draw offers four digits, three of them wrong, so it takes many to see the whole range.
        // Nine values seen leave out one digit: 9 when 3 is right, 8 when 9 is right.
        for (int draw = 0; draw < 100; ++draw) {
            const std::vector<int> digits = DaltonGame::DrawDigits(right, 4);
            ASSERT_EQ(std::set(digits.begin(), digits.end()).size(), 4u);
            ASSERT_THAT(digits, testing::Contains(right));
            seen.insert(digits.begin(), digits.end());
        }
        EXPECT_EQ(seen.size(), 9u);
        EXPECT_EQ(seen.count(never), 0u);
    }
}

TEST_F(OpticsTest, ThePlatesStartAgainUntilAGameHasOneRightAnswer) {
    Find("PlateStation").SetActive(true);
    Play("wait 1");
    DaltonGame& game = The<DaltonGame>();
    // Three wrong answers use up the first game without completing the cure. The next game gets
    // right, wrong and, after the loop, wrong: one right answer is enough, but the cure completes
    // only with the third answer.
    for (const bool right : {false, false, false, true, false}) {
        Answer(game, right);
        ASSERT_FALSE(game.Cure_->taskCompleted);
    }
    Answer(game, false);
    EXPECT_TRUE(game.Cure_->taskCompleted);
    EXPECT_FALSE(game.ready);
}

TEST_F(OpticsTest, ASecondAnswerBeforeTheVerdictCountsForNothing) {
    Find("PlateStation").SetActive(true);
    Play("wait 1");
    const DaltonGame& game = The<DaltonGame>();
    // Both taps come before the wait, so the second falls while the first answer is still being
    // judged.
    Play("tap " + game.buttons.at(0)->Owner().Path() + "\ntap " + game.buttons.at(1)->Owner().Path() +
         "\nwait 1.1");
    EXPECT_EQ(game.roundIn, 1);
    EXPECT_TRUE(game.ready);
}

TEST_F(OpticsTest, ARingTurnsOneNotchASweepAndStaysOnceMatched) {
    GlassRing& ring = *Find("LeftDial/Ring").Get<GlassRing>();
    const auto pointerAt = [&](float degrees) {
        return PointerEvent{Camera::Main()->WorldToScreen(ring.Position() + Vec2::FromAngle(degrees))};
    };
    ring.Owner().SetLocalRotation(10);
    ring.OnBeginDrag(pointerAt(0));

    // Pairs of the pointer's angle and the rotation expected. 8 degrees is too little to turn the
    // ring; 25 turns it one notch of 10, not two; 10 and -5 each turn it one notch back. At 0 it
    // is matched, so the sweep to -40 no longer moves it.
    const std::pair<float, float> steps[] = {{8, 10}, {25, 20}, {10, 10}, {-5, 0}, {-40, 0}};
    for (const auto& [pointer, rotation] : steps) {
        ring.OnDrag(pointerAt(pointer));
        EXPECT_NEAR(DeltaAngle(ring.Owner().LocalRotation(), rotation), 0, 0.01f) << "at " << pointer;
    }
    EXPECT_TRUE(Find("FocusLeft").Get<WaitTaskCure>()->taskCompleted);
}

TEST_F(OpticsTest, TheGlassesStageBringsOutTheGlassesPutsTheChartAwayAndStartsItsTask) {
    OpticsMiniGame& table = The<OpticsMiniGame>();
    Play("wait 1");
    for (int stage = 0; stage < 2; ++stage) {
        table.EndCurePart();
        Play("wait 3");
    }
    ASSERT_EQ(table.numberNeedItem, 2);
    EXPECT_FALSE(Find("Chart").IsActive());
    EXPECT_TRUE(Find("TrialGlasses").IsActive());
    EXPECT_TRUE(Find("FocusLeft").Get<WaitTaskCure>()->active);
}

} // namespace
} // namespace wenla
