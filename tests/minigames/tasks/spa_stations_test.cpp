/*
 * Plays two spa tasks in which order and timing decide what input counts. The steam task is driven
 * by its press methods, with time run between them to show which presses come too early or too
 * late. The tattoo tests drag a napkin and work out the share peeled from the length of each drag,
 * starting from the transfer that the fixture has chosen.
 */
#include "engine/animation/animator.h"
#include "minigames/frame/cures/wait_task_cure.h"
#include "minigames/frame/tray/frame_scroll_items.h"
#include "minigames/tasks/spa/flower_fly.h"
#include "minigames/tasks/spa/tattoo.h"
#include "minigames/tasks/task_test.h"

namespace wenla {
namespace {

using SpaStationTest = TaskTest;

TEST_F(SpaStationTest, FlowersJumpOneAPressAndTheTowelComesOnceTheLastHasLanded) {
    Open({.tasks = R"({name: Steam, FlowerFly: {flowers: [Rose, Daisy, Lily], endPoint: Bowl, duration: 0.5,
            tableMiddlePoint: Middle, bowlPlate: Bowl, placeForTowel: Middle, towelGO: Towel, frameScroll: Tray},
        children: [{name: Rose, active: false, at: [-3, 0]}, {name: Daisy, active: false, at: [-2, 0]},
            {name: Lily, active: false, at: [-1, 0]}, {name: Bowl, at: [2, -2]}, {name: Middle},
            {name: Towel, at: [3, 3]}]})"});
    FlowerFly& steam = On<FlowerFly>("Steam");
    const FrameScrollItems& tray = On<FrameScrollItems>("Tray");
    int towels = 0;
    steam.onSteamTowelReady.Add(Named("Steam"), [&] { ++towels; });

    steam.PressButton();
    EXPECT_EQ(steam.countReady, 0) << "too soon";
    EXPECT_FALSE(tray.frozen);
    RunFor(2);

    // Faster than they land: each goes at once, and a press with none left sends nothing.
    for (int press = 0; press < 4; ++press) {
        steam.PressButton();
    }
    EXPECT_EQ(steam.countReady, 3);
    EXPECT_TRUE(tray.frozen);
    // All three flowers have been sent off but are still in the air, as a flight takes 0.5
    // seconds. countReady has counted them at the press; finished counts them when they land.
    steam.PressOnTowel();
    RunFor(0.3f);
    EXPECT_FALSE(steam.jumpFlowersEnd);
    EXPECT_FALSE(steam.taskStart) << "the towel waits for the flowers";

    // Together the two waits make 0.6 seconds, so the last flight is over.
    RunFor(0.3f);
    EXPECT_EQ(steam.finished, 3);
    EXPECT_TRUE(steam.jumpFlowersEnd);
    EXPECT_EQ(Named("Lily").Position(), Named("Bowl").Position());
    // Two presses must still bring one towel and call the listener once.
    steam.PressOnTowel();
    steam.PressOnTowel();
    RunFor(0.6f);
    EXPECT_EQ(towels, 1);
    EXPECT_FALSE(tray.frozen);
    EXPECT_EQ(Named("Towel").Position(), Named("Middle").Position());

    steam.PressButton();
    EXPECT_FALSE(tray.frozen) << "nothing would thaw it again";
}

class TattooTest : public TaskTest {
protected:
    TattooTest() {
        // The drag zone is 6 by 6, so the way is 0.8 of its diagonal: 6.79.
        Open({.tasks = R"({name: Cure, WaitTaskCure: {sequence: work}},
            {name: Transfer, active: false, Tattoo: {myCure: Cure, tattoo: [Butterfly, Star], NapkinAnimator: Napkin,
                napkinCollider: Napkin, dragZone: Area, takeOffSpeed: 0.5}, children: [
                {name: Butterfly, active: false}, {name: Star, active: false}, {name: Area, BoxCollider: {size: [6, 6]}},
                {name: Napkin, at: [-2, 2], BoxCollider: {}, Animator: {machine: {parameters: {Blend: 0}, states: {Idle: {}}}}}]})",
              .stageParts = 1,
              .forced = "Cure"});
        // The index starts at 0, so 1 is Star. The time run here passes before a test begins to
        // drag.
        On<Tattoo>("Transfer").ChooseTattoo(1);
        RunFor(1.1f);
    }
    static const Tattoo& Peel() { return On<Tattoo>("Transfer"); }
};

TEST_F(TattooTest, PeelsOnlyDownAndRightAndThenOnlyFromTheNapkin) {
    EXPECT_TRUE(Named("Star").IsActive());
    EXPECT_FALSE(Named("Butterfly").IsActive());

    Press({1, 1});
    MoveTo({2, 0});
    Release();
    EXPECT_EQ(Peel().targetState, 0) << "a press beside the napkin";

    Press({-2, 2});
    MoveTo({-2.5f, 2.5f});
    // Going back to the start after a move up and left is itself a move down and right, but it
    // gains nothing.
    MoveTo({-2, 2});
    MoveTo({-2, 2.8f});
    EXPECT_EQ(Peel().targetState, 0) << "up and left, back, and up";
    MoveTo({3.5f, -0.5f});
    EXPECT_EQ(Peel().targetState, 0) << "out of the zone";
    Release();

    Press({-2, 2});
    MoveTo({1, -1});
    Release();
    // Three to the right and three down is 4.24 long, and 4.24 / 6.79 is 0.625.
    EXPECT_NEAR(Peel().targetState, 0.625f, 0.01f);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(On<Animator>("Napkin").GetFloat("Blend"), Peel().targetState);
    EXPECT_FALSE(On<WaitTaskCure>("Cure").taskCompleted);
}

TEST_F(TattooTest, OnceHalfOffItIsTakenUpAnywhereAndGoesWholeJustPastTheMark) {
    Press({-2, 2});
    MoveTo({-1.3f, 1.3f});
    Release();
    // The first drag was 0.99 long, a share of 0.146. That is too little for a press away from the
    // napkin to take hold, so this drag adds nothing.
    Press({0, 0});
    MoveTo({1, -1});
    EXPECT_NEAR(Peel().targetState, 0.146f, 0.01f) << "not yet loose enough to be taken up there";
    Release();

    // Alone this drag gives 3.68 / 6.79 = 0.54, less than is asserted below. The 0.146 from the
    // first one is kept, which makes 0.69.
    Press({-1.6f, 1.6f});
    MoveTo({1, -1});
    Release();
    ASSERT_GT(Peel().targetState, 0.55f);
    // Now a press away from the napkin does take hold. It adds 1.41 / 6.79 = 0.21 and makes 0.90,
    // from where the state goes straight to 1.
    Press({1, -1});
    MoveTo({2, -2});
    EXPECT_EQ(Peel().targetState, 1);
    Release();
    RunFor(1);
    EXPECT_TRUE(On<WaitTaskCure>("Cure").taskCompleted);
    EXPECT_FALSE(Peel().IsEnabled());
}

} // namespace
} // namespace wenla
