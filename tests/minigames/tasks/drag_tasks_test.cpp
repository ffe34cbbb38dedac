/*
 * Tests the tasks that are done by dragging: rubbing an area, spreading cream, massaging and
 * peeling. Each test opens a stage with one forced task, presses and moves a finger at points of
 * the scene, and then reads the parts done or whether the stage is ready. Progress comes from time
 * spent moving in the right place, except in the peel, where the path of the finger counts.
 */
#include "engine/render/sprite_renderer.h"
#include "minigames/frame/tray/frame_scroll_items.h"
#include "minigames/tasks/drag/excerpt_zone.h"
#include "minigames/tasks/task_test.h"

namespace wenla {
namespace {

using DragTaskTest = TaskTest;

TEST_F(DragTaskTest, CountsOnlyMovementInsideItsAreaAndAtMostAThirdAtOnce) {
    Open({.tasks = "{name: Task, BoxCollider: {size: [2, 2]}, "
                   "DraggingZoneTask: {sequence: work, TimeToComplete: 3, taskParts: [{partCount: 6}]}}",
          .forced = "Task"});
    Press({4, 0});
    // The box reaches only to x = 1, so these four seconds bring no parts.
    Rub({4, 0}, 4);
    EXPECT_EQ(Done("Task"), 0);
    // The four seconds are owed to it as soon as the finger moves inside.
    Rub({0, 0}, 0.05f);
    // Six parts in 3 seconds make half a second each. Of the four seconds owed, at most a third of
    // 3 is granted, which is 1 second or two parts.
    EXPECT_EQ(Done("Task"), 2);
    Rub({0, 0}, 1.2f);
    EXPECT_FALSE(Stage().ready);
    // The first 1.2 seconds bring the total to about 2.2 of 3, and these take it past the end.
    Rub({0, 0}, 1.2f);
    EXPECT_TRUE(Stage().ready);
}

TEST_F(DragTaskTest, ASliceUsedUpExactlyStillCounts) {
    time.elapsed = 1.0 / 64;
    Open({.tasks = "{name: Task, BoxCollider: {size: [2, 2]}, "
                   "DraggingZoneTask: {sequence: work, TimeToComplete: 0.25, taskParts: [{partCount: 1}]}}",
          .forced = "Task"});
    Press({0, 0});
    // This is twice the 0.25 seconds asked for, so the part can be missing only if time was lost
    // on the way.
    Rub({0, 0}, 0.5f);
    EXPECT_TRUE(Stage().ready);
}

TEST_F(DragTaskTest, CreamOverSeveralAreasNeedsMoreThanOne) {
    Open({.tasks = R"({name: Task, MultiZoneCreamDragTask: {sequence: work, TimeToComplete: 1, RevealSpeed: 9,
            taskParts: [{partCount: 10}], zoneColliders: [A, B], smoothCreamParent: Creams},
        children: [{name: A, at: [-2, 0], BoxCollider: {}}, {name: B, at: [2, 0], BoxCollider: {}},
            {name: Creams, children: [{name: Cream, SpriteRenderer: {alpha: 0}}]}]})",
          .forced = "Task"});
    Press({-2, 0});
    Rub({-2, 0}, 3);
    // One area alone stops at 7 of 10 parts, even after three times the time needed, and the
    // cream's alpha follows that share.
    EXPECT_EQ(Done("Task"), 7);
    EXPECT_FLOAT_EQ(On<SpriteRenderer>("Cream").Alpha(), 0.7f);
    Rub({2, 0}, 1);
    EXPECT_TRUE(Stage().ready);
}

TEST_F(DragTaskTest, AMassageGoesFromAreaToAreaAndGivesTheTrayBack) {
    Open(
        {.tasks = R"({name: Task, MassageTask: {sequence: work, TimeToComplete: 0.5, hands: Hands, Dent: Dent,
            taskParts: [{partCount: 4}, {partCount: 4}], massageParts: [A, B],
            handData: [{startTransform: A}, {startTransform: B}]},
        children: [{name: A, active: false, at: [-2, 0], BoxCollider: {}}, {name: B, active: false, at: [2, 0], BoxCollider: {}},
            {name: Dent}, {name: Hands, Animator: {machine: {states: {Idle: {}}}}, DragHands: {animator: .}}]})",
         .forced = "Task"});
    EXPECT_FALSE(Named("Tray").IsActive());
    Press({-2, 0});
    // Three times what the first area needs: the surplus must not run over into the second, though
    // the hands already move there.
    Rub({-2, 0}, 1.5f);
    EXPECT_EQ(Done("Task", 0), 4);
    EXPECT_EQ(Done("Task", 1), 0);
    EXPECT_EQ(Named("Hands").Position(), (Vec2{2, 0}));
    Rub({2, 0}, 1);
    EXPECT_TRUE(Stage().ready);
    EXPECT_TRUE(Named("Tray").IsActive());
    EXPECT_FALSE(On<FrameScrollItems>("Tray").frozen);
}

TEST_F(DragTaskTest, APeelFollowsOnlyItsWayAndNeverStopsJustShortOfTheEnd) {
    Open(
        {.tasks =
             R"({name: Task, BoxCollider: {size: [6, 8]}, Animator: {machine: {parameters: {Blend: 0}, states: {Idle: {}}}},
        ExcerptZone: {sequence: work, taskParts: [{partCount: 1}], ExcerptAnimator: ., dragZone: ., targetDirection: Top},
        children: [{name: Top, at: [0, 4]}]})",
         .forced = "Task"});
    const ExcerptZone& peel = On<ExcerptZone>("Task");
    Press({-2, -2});
    // The finger rises four units but also drifts four sideways, so it is off the way to Top and
    // nothing peels.
    MoveTo({2, 2});
    Release();
    EXPECT_EQ(peel.targetState, 0);

    Press({0, -3});
    MoveTo({0, 1});
    // Four units up an area eight units high is half.
    EXPECT_FLOAT_EQ(peel.targetState, 0.5f);
    MoveTo({0, 3});
    // Placed a hair below 1, the state must reach the end within a few frames instead of creeping
    // towards it.
    On<ExcerptZone>("Task").currentState = 0.9999997f;
    Step(4);
    EXPECT_TRUE(Stage().ready);
}

} // namespace
} // namespace wenla
