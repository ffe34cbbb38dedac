/*
 * Covers the tray and what depends on it: turning pages, freezing while something is held, and the
 * sponge's trip from the tray to the hand and back. The later tests cover the hints and outlines
 * that follow the current stage, and the blinking face. Tests act by calling the components
 * directly or by queuing touches, then run for times chosen just before and just after a delay, so
 * many of the numbers depend on delays written in the scene text.
 */
#include "engine/input/input_queue.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/graphics/ui_image.h"
#include "minigames/frame/client/wenla_face.h"
#include "minigames/frame/highlights/highlighted_zone.h"
#include "minigames/frame/highlights/moving_line_offset.h"
#include "minigames/frame/hints/hintable_scene_object.h"
#include "minigames/frame/salon_test.h"

namespace wenla {

namespace {

TEST_F(SalonTest, TheTrayNeverTurnsPastItsLastPage) {
    LoadSalon();
    Table().EndCurePart();
    EXPECT_FALSE(Table().IsSequenceReady());
    // Even a press on the first circle leaves the tray on page 1 now that "wash" has ended, and
    // only there is the next stage ready.
    Tray().PressOnChooseCircle(0);
    RunFor(0.5f);
    EXPECT_EQ(Tray().nowFrame, 1);
    EXPECT_TRUE(Table().IsSequenceReady());

    Tray().ShowNextButton();
    EXPECT_FALSE(Named("Next").IsActive());
    // Page 1 is the last, so this press must change nothing.
    Tray().PressOnNextFrame();
    EXPECT_EQ(Tray().currentStage, 1);
}

TEST_F(SalonTest, TheTrayStaysFrozenWhileAnyoneHoldsIt) {
    LoadSalon();
    Tray().FreezeScroll(true, &Named("Zone"));
    Wield();
    Sponge().OnPointerUp({});
    // The sponge has taken and given back its own hold, and this call names no holder. Neither may
    // undo the hold of Zone, so the circle below has no effect until Zone itself lets go.
    Tray().FreezeScroll(false);
    Tray().PressOnChooseCircle(1);
    EXPECT_EQ(Tray().nowFrame, 0);

    Tray().FreezeScroll(false, &Named("Zone"));
    Tray().PressOnChooseCircle(1);
    EXPECT_EQ(Tray().nowFrame, 1);
}

TEST_F(SalonTest, AToolCaughtInFlightStaysInTheHand) {
    LoadSalon();
    Wield();
    Sponge().OnPointerUp({});
    // Three frames after the release the copy is still on its way home.
    Step(3);
    ASSERT_TRUE(Sponge().dragItem);

    Wield();
    // Two seconds are enough for a flight home, as the end of this test shows, so a flight that
    // had not been cancelled would have removed the copy by now.
    RunFor(2);
    EXPECT_TRUE(Sponge().dragItem);
    EXPECT_TRUE(Sponge().isMove);

    Sponge().OnPointerUp({});
    RunFor(2);
    EXPECT_FALSE(Sponge().dragItem);
    EXPECT_FALSE(Tray().frozen);
}

TEST_F(SalonTest, TheButtonComesBackWhenItsCopyIsGone) {
    LoadSalon();
    Wield();
    // The copy disappears while it is held, so each of the calls below runs without one and must
    // still bring back the image in the tray.
    Sponge().dragItem->DestroyNow();
    Sponge().OnDrag({});
    Sponge().PlayAnimationItem();
    Sponge().OnPointerUp({});
    Step(3);

    EXPECT_TRUE(On<UiImage>("Sponge").IsEnabled());
}

TEST_F(SalonTest, ATaskThatHidesTheToolDoesNotLeaveTheTrayFrozen) {
    LoadSalon(kTwoStages, "[{name: Task, WaitTaskCure: {sequence: wash, hideInHandItem: true}}]");
    Wield();
    Sponge().OnPointerUp({});

    // The tool is hidden, yet its release must still give up the hold on the tray.
    EXPECT_TRUE(Sponge().hiddenInGame);
    EXPECT_FALSE(Tray().frozen);
}

TEST_F(SalonTest, AHintWaitsLongerTheFirstTimeAndEndsWithItsStage) {
    LoadSalon(kTwoStages, R"([
        {name: Hints, HintProvider: {defaultPointer: Hand}},
        {name: Hand, active: false, HintPointer: {startDelay: 1, showDelay: 0.2}},
        {name: Spot, at: [2, 1], HintableSceneObject: {options: [InvokeOnEnable]}}])");
    const SceneObject& hand = Named("Hand");
    // The first hint waits for startDelay, 1 second: hidden at 0.8, shown at 1.1.
    RunFor(0.8f);
    EXPECT_FALSE(hand.IsActive());
    RunFor(0.3f);
    EXPECT_TRUE(hand.IsActive());
    EXPECT_EQ(hand.Position(), (Vec2{2, 1}));

    InputQueue::TouchBegan(0, {10, 1900});
    RunFor(1);
    EXPECT_FALSE(hand.IsActive());
    InputQueue::TouchEnded(0, {10, 1900});
    // Once the finger is lifted only showDelay counts, so 0.3 seconds are enough for 0.2.
    RunFor(0.3f);
    EXPECT_TRUE(hand.IsActive());

    Table().CurrentCureSequence().EndCure();
    // Two seconds are longer than either delay, so a hint still to come would have shown.
    RunFor(2);
    EXPECT_FALSE(hand.IsActive());
}

TEST_F(SalonTest, AnOutlineWaitsForItsPageAndSurvivesLosingItsLine) {
    LoadSalon(kTwoStages, R"([
        {name: Highlights, HighLightController: {}},
        {name: Spot, HighlightedZone: {sequences: [dry], overlap: Line}},
        {name: Line, active: false, LineRenderer: {points: [[0, 0], [1, 0]]}, MovingLineOffset: {}}])");
    Table().EndCurePart();
    RunFor(1);
    // The stage "dry" is current by now, but its page is not showing yet.
    EXPECT_FALSE(Named("Line").IsActive());
    Tray().PressOnNextFrame();
    RunFor(0.5f);
    EXPECT_TRUE(Named("Line").IsActive());

    // The zone has lost its line when it is told to stop highlighting. Nothing is expected
    // afterwards: getting through these calls is the test.
    Named("Line").DestroyNow();
    Step();
    On<HighlightedZone>("Spot").DeactivateHighlight();
    RunFor(1);
}

TEST_F(SalonTest, AnOutlineFadesInAndOutAndEachFadeGivesWayToTheOther) {
    LoadSalon(kTwoStages, R"([
        {name: Line, LineRenderer: {points: [[0, 0], [1, 0]], color: [1, 1, 1, 0.8]}, MovingLineOffset: {}},
        {name: Clear, active: false, LineRenderer: {points: [[0, 0], [1, 0]], color: [1, 1, 1, 0]},
         MovingLineOffset: {}}])");
    auto& line = On<MovingLineOffset>("Line");
    const auto alpha = [&] { return On<LineRenderer>("Line").Alpha(); };
    line.SmoothHide();
    RunFor(0.2f);
    // About half of the starting 0.8 is left after 0.2 seconds, so the alpha is near 0.4.
    EXPECT_GT(alpha(), 0.3f);
    EXPECT_LT(alpha(), 0.5f);

    // Shown again halfway out: the fade out stops where it is, and the fade in starts from nothing.
    line.SmoothActivate();
    EXPECT_EQ(alpha(), 0);
    RunFor(0.2f);
    EXPECT_GT(alpha(), 0.3f);
    EXPECT_LT(alpha(), 0.5f);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(alpha(), 0.8f);
    // The fade in must aim for the authored 0.8, not for the 0.4 or so at which the fade out was
    // interrupted.
    EXPECT_FLOAT_EQ(line.defaultAlpha, 0.8f);

    line.SmoothHide();
    RunFor(0.2f);
    // Both calls fall in the same frame, and the last one wins.
    line.SmoothActivate();
    line.SmoothHide();
    RunFor(0.5f);
    EXPECT_FALSE(Named("Line").IsActive());
    EXPECT_EQ(alpha(), 0);

    // Nothing to fade: hidden at once.
    On<MovingLineOffset>("Clear").SmoothActivate();
    EXPECT_TRUE(Named("Clear").IsActive());
    On<MovingLineOffset>("Clear").SmoothHide();
    EXPECT_FALSE(Named("Clear").IsActive());
}

TEST_F(SalonTest, TheFinishDoesNotCatchHerWithHerEyesShut) {
    LoadSalon(kTwoStages, R"([{name: Lid, active: false},
        {name: Face, WenlaFace: {closeEyeLeft: Lid, closeEyeRight: Lid, blinkEyes: true, blinkTimeOut: 1}}])");
    // Waits for the blink to begin, but for no more than 120 frames, so a face that never blinks
    // fails the assert below instead of hanging the test.
    for (int frame = 0; frame < 120 && !Named("Lid").IsActive(); ++frame) {
        Step();
    }
    ASSERT_TRUE(Named("Lid").IsActive());

    // Blinking is forbidden while the lid is shut; the blink under way must still end with the eye
    // open.
    On<WenlaFace>("Face").SetCanBlinkEyes(false);
    RunFor(1);
    EXPECT_FALSE(Named("Lid").IsActive());
}

} // namespace

} // namespace wenla
