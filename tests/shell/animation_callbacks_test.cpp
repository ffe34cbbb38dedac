/*
 * Runs animations on simulated time and counts the callbacks that come back. One test arms an
 * action on an Animator state; the other plays a clip through AnimationPlayer's coroutines while
 * the scaled clock stands still.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_event.h"
#include "engine/animation/clip_player.h"
#include "engine/core/clock.h"
#include "shell/fx/animation_call_back_handler.h"
#include "shell/fx/animation_player.h"
#include "shell/shell_test.h"

namespace wenla {

namespace {

using AnimationCallbacksTest = ShellTest;

TEST_F(AnimationCallbacksTest, AnArmedActionFiresOnceAtTheEndOfAStateEnteredAfterTheArming) {
    LoadObjects(R"(
- name: Door
  AnimationCallBackHandler: {}
  Animator:
    machine:
      states:
        Shut: {}
        Swing: {clip: {seconds: 1, tracks: {rotation: [0, 90]}}, then: Shut, behaviours: AnimationCallBackBehavior})");
    int fired = 0;
    const auto swing = [&](float seconds) {
        On<Animator>("Door").Play("Swing");
        RunFor(seconds);
    };
    swing(0.5f);
    On<AnimationCallBackHandler>("Door").SetNextActionCallBack("Swing", [&] { ++fired; });
    RunFor(1);
    EXPECT_EQ(fired, 0);
    // The run already under way at the arming did not use up the action. This one does: 0.9 s is
    // short of the 1 s clip, the next 0.5 s ends it, and the swing after that finds nothing armed.
    swing(0.9f);
    EXPECT_EQ(fired, 0);
    RunFor(0.5f);
    swing(2);
    EXPECT_EQ(fired, 1);
}

TEST_F(AnimationCallbacksTest, AClipPlayedByHandKeepsItsOwnClockAndSendsEachEventOnceAPass) {
    store.AddYaml(
        "clips.yaml",
        "Rise: {asset: MotionClip, seconds: 1, tracks: {at.y: [0, 4]}, events: {0.5: [Activate, Activate]}}");
    LoadObjects("- {name: Kite, ClipPlayer: {clips: [clips#Rise]}}");
    ClipPlayer& kite = On<ClipPlayer>("Kite");
    int events = 0;
    int completions = 0;
    Time::SetScale(0);

    kite.StartRoutine(AnimationPlayer::PlayWithUnscaledTime(kite, "Rise", [&] { ++completions; }));
    Step(90);
    EXPECT_EQ(kite.Position().y, 4);

    // Twelve steps of 0.25 s make three passes of the 1 s clip. Activate is listed twice at 0.5
    // but sent once a pass, hence 3. The repeating clip does not complete, so completions keeps
    // the 1 from the first routine.
    kite.StartRoutine(AnimationPlayer::PlayManual({kite, "Rise", [&] { ++completions; }, [] { return 0.25f; },
                                                   0, [&](const ClipEvent&) { ++events; }, true}));
    Step(12);
    EXPECT_EQ(events, 3);
    EXPECT_EQ(completions, 1);
}

} // namespace

} // namespace wenla
