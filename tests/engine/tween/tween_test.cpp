/*
 * Checks the easing curves by themselves, then steps tweens frame by frame and compares the values
 * they set and the hooks they run. The fixture keeps two objects: the box is usually the target,
 * and the witness owns the hooks, so that these outlive a target destroyed on purpose. Hooks
 * append to one string, in which C stands for a completion and K for a kill, so it records both
 * their number and their order. Sixty steps make one second.
 */
#include "engine/core/clock.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace wenla {
namespace {

constexpr float kClose = 1e-3f;

class TweenTest : public EngineTest {
protected:
    SceneObject& box = World::Create("Box");
    SceneObject& witness = World::Create("Witness");
    std::string heard;

    auto Say(std::string word) {
        // Holds its own copy of the word but refers to the fixture, where the text is gathered.
        return [this, word] { heard += word; };
    }
    Tween Watched(const Tween& tween) {
        // Completing a tween also ends it, so a full run is heard as "CK" and one cut short as
        // "K".
        return tween.OnComplete(witness, Say("C")).OnKill(witness, Say("K"));
    }
    float X() const { return box.Position().x; }
};

TEST(Ease, CurvesHaveNoJumpsAndPassTheirKnownPoints) {
    for (const Ease ease : EnumValues<Ease>()) {
        // Neighbouring points a thousandth apart may differ by at most 0.02. Step is left out
        // because a jump is its purpose.
        for (int step = 0; step < 1000 && ease != Ease::Step; ++step) {
            ASSERT_NEAR(Eased(ease, step / 1000.f), Eased(ease, (step + 1) / 1000.f), 0.02f)
                << EnumName(ease);
        }
    }
    // For example OutQuad at one half is 1 - 0.5 * 0.5 = 0.75. InBack dips below 0 and OutElastic
    // rises above 1, so results must not be limited to that range.
    const std::tuple<Ease, float, float> points[] = {
        {Ease::OutQuad, 0.5f, 0.75f},          {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutSine, 0.25f, 0.14645f},    {Ease::InBack, 0.5f, -0.0877f},
        {Ease::OutElastic, 0.15f, 1.3536f},    {Ease::OutBounce, 1 / 2.75f, 1},
        {Ease::OutBounce, 1.5f / 2.75f, 0.75f}};
    for (const auto& [ease, progress, expected] : points) {
        EXPECT_NEAR(Eased(ease, progress), expected, kClose) << EnumName(ease);
    }
}

TEST_F(TweenTest, ReadsItsStartAfterItsDelayAndLandsExactlyOnAnInactiveTarget) {
    const Tween tween = Watched(Tweens::Move(box, {10.1f, 0}, 1).After(0.5f));
    box.SetActive(false);
    Step(15);
    // Only 0.25 of the 0.5 seconds of delay have passed, so the move must start from here and not
    // from where the box was when the tween was made.
    box.SetPosition({2.1f, 0});
    Step(45);
    // One second in, the move is halfway, where the default curve has covered three quarters: 2.1
    // + 0.75 * 8 = 8.1.
    EXPECT_NEAR(X(), 8.1f, kClose);
    Step(30);
    // Compared exactly, since the end value must not carry the rounding of the steps before it.
    EXPECT_EQ(X(), 10.1f);
    EXPECT_EQ(heard, "CK");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, EveryKindOfEndRunsOnKillOnceAndOnlyARealEndRunsOnComplete) {
    const std::tuple<const char*, std::function<void(const Tween&, SceneObject&, SceneObject&)>, const char*>
        ends[] = {{"killed", [](const Tween& tween, auto&, auto&) { tween.Kill(); }, "K"},
                  {"completed", [](const Tween& tween, auto&, auto&) { tween.Complete(); }, "CK"},
                  {"all killed", [](auto&, auto&, auto&) { Tweens::KillAll(); }, "K"},
                  {"all completed", [](auto&, auto&, auto&) { Tweens::CompleteAll(); }, "CK"},
                  {"killed by target", [](auto&, auto& target, auto&) { Tweens::KillAllOf(target); }, "K"},
                  {"target died", [](auto&, auto& target, auto&) { target.DestroyNow(); }, "K"},
                  {"link died", [](auto&, auto&, auto& link) { link.DestroyNow(); }, "K"}};
    for (const auto& [name, end, expected] : ends) {
        heard.clear();
        SceneObject& target = World::Create("Target");
        SceneObject& link = World::Create("Link");
        const Tween tween = Watched(Tweens::Scale(target, 2, 1).LinkTo(link));
        Step(5);
        end(tween, target, link);
        EXPECT_FALSE(tween.IsActive()) << name;
        // From here on the tween has ended, so completing it, letting its full time pass and
        // killing it must add nothing to what was heard.
        tween.Complete();
        Step(70);
        tween.Kill();
        EXPECT_EQ(heard, expected) << name;
    }
}

TEST_F(TweenTest, AHookIsSkippedWithoutItsOwnerAndOneThatThrowsEndsOnlyItself) {
    SceneObject& gone = World::Create("Gone");
    // The first hook has lost its owner and the second throws by using an empty reference. The
    // watched hooks come after both and must still be heard.
    Watched(Tweens::Timer(box, 0).OnComplete(gone, Say("dead")).OnComplete(box, [] {
        Ref<SceneObject>()->Destroy();
    }));
    // An empty sequence completes too, which accounts for the second "CK".
    Watched(Tweens::Sequence());
    gone.DestroyNow();
    Step();
    EXPECT_EQ(heard, "CKCK");
    EXPECT_EQ(log.TakeErrors("Box"), 1);
}

TEST_F(TweenTest, AHookCanKillAllAndStartAnother) {
    Tweens::Timer(box, 0.1f).OnComplete(box, [&] {
        // The watched timer is due on this same frame, but is killed before its turn and so never
        // completes. The move begins after the kill and is spared.
        Tweens::KillAll();
        Tweens::Move(box, {1, 0}, 0.1f);
    });
    Watched(Tweens::Timer(box, 0.1f));
    RunFor(0.3f);
    EXPECT_EQ(heard, "K");
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, PausingAllAndStoppingTimeLeaveTheRightTweensRunning) {
    Tweens::Move(box, {1, 0}, 0.1f);
    Tweens::SetAllPaused(true);
    // Pausing touches only the tweens that exist at that moment, so this one, started later, runs
    // to its end while the move stands still.
    Watched(Tweens::Timer(box, 0.1f));
    RunFor(0.2f);
    Tweens::SetAllPaused(false);
    Time::SetScale(0);
    // With time stopped the move stays at 0 even after its pause is lifted, and only a tween in
    // real time goes on.
    Watched(Tweens::Timer(box, 0.1f).InRealTime());
    Step(12);
    EXPECT_EQ(heard, "CKCK");
    EXPECT_EQ(X(), 0);
    Time::SetScale(1);
    Step(6);
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, ASequenceKeepsItsMembersTimesAndSkipsOneThatLostItsTarget) {
    SceneObject& gone = World::Create("Gone");
    // The first step lasts 2 seconds, as long as its longer member, even once that member has lost
    // its target. The call comes at 2, the wait ends at 3, and the last move goes out until 4 and
    // back until 5.
    Watched(Tweens::Sequence()
                .Then(Tweens::Move(box, {4, 0}, 1).OnComplete(witness, Say("a")))
                .With(Tweens::Scale(gone, 2, 2).OnComplete(witness, Say("never")))
                .ThenCall(witness, Say("b"))
                .ThenWait(1)
                .Then(Tweens::Move(box, {6, 0}, 1).WithEase(Ease::Linear).Yoyo(2)));
    gone.DestroyNow();
    Step(90);
    EXPECT_EQ(heard, "a");
    Step(120);
    // At 3.5 seconds the linear move from 4 to 6 is halfway.
    EXPECT_NEAR(X(), 5, kClose);
    Step(90);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(heard, "abCK");
}

TEST_F(TweenTest, ALoopingSequenceStartsEachPassFromTheSameValuesAndCanBeKilledFromInside) {
    // Declared before it is assigned because the hook refers to it, and kills it from inside its
    // own third pass.
    Tween loop;
    loop = Tweens::Sequence()
               .ThenWait(0.25f)
               .Then(Tweens::Move(box, {1, 0}, 0.25f))
               .Then(Tweens::Move(box, {3, 0}, 0.5f))
               .ThenCall(witness, [&] { (heard += "x").size() == 3 ? loop.Kill() : void(); })
               .Loop();
    Step(65);
    // A pass lasts 1 second, so after 65 steps the second pass is in its opening wait, and the box
    // is back at 0.
    EXPECT_EQ(X(), 0);
    RunFor(5);
    EXPECT_EQ(heard, "xxx");
    EXPECT_EQ(X(), 3);
}

TEST_F(TweenTest, JumpsArcAndOverlappingPunchesComeToRestWhereTheFirstBegan) {
    Tweens::Jump(box, {4, 0}, 2, 2, 1);
    Tweens::PunchScale(box, {1, 1}, 1, 10, 0);
    Step(6);
    // After 0.1 seconds the punch is at its full size, 1 + 1 = 2.
    EXPECT_NEAR(box.LocalScale().x, 2, kClose);
    // Starts while the scale is 2, yet both must settle at 1, the scale before the first of them.
    Tweens::ShakeScale(box, 0.3f, 1);
    Step(9);
    // A quarter of the time is the top of the first of two jumps: a quarter of the way along, at
    // the full height of 2.
    EXPECT_NEAR(Distance(box.Position(), {1, 2}), 0, kClose);
    RunFor(1);
    EXPECT_EQ(box.Position(), (Vec2{4, 0}));
    EXPECT_EQ(box.LocalScale(), Vec2::All(1));
}

TEST_F(TweenTest, OnlyAFiniteChangeOfSizeCountsAsResizingAndOnlyUntilItEnds) {
    SceneObject& pulse = World::Create("Pulse");
    SceneObject& punched = World::Create("Punched");
    Tweens::Move(box, {1, 0}, 0.5f);
    // Without a count this goes back and forth for good, so it does not count as resizing.
    Tweens::Scale(pulse, 1.1f, 0.5f).Yoyo();
    Tweens::PunchScale(punched, {0.2f, 0.2f}, 0.2f);
    // The scaling itself runs from 0.2 to 0.7 seconds, but the witness counts as resizing from the
    // start, through both waits.
    const Tween popIn = Tweens::Sequence().ThenWait(0.1f).Then(Tweens::Scale(witness, 1, 0.5f).After(0.1f));
    EXPECT_FALSE(Tweens::IsResizing(box));
    EXPECT_FALSE(Tweens::IsResizing(pulse));
    EXPECT_TRUE(Tweens::IsResizing(punched));
    EXPECT_TRUE(Tweens::IsResizing(witness));
    RunFor(0.3f);
    EXPECT_FALSE(Tweens::IsResizing(punched));
    EXPECT_TRUE(Tweens::IsResizing(witness));
    RunFor(0.5f);
    EXPECT_FALSE(Tweens::IsResizing(witness));
    popIn.Kill();
}

} // namespace
} // namespace wenla
