/*
 * Plays cures worked at points, and the recipe panel, by rubbing, tapping and holding. Several
 * tests try to make one piece of work count twice, by rubbing on, ending it again or starting it
 * anew, and watch the stage's part counter. The recipe tests share a scene in which three
 * ingredients are added first and a held press then does the mixing.
 */
#include "minigames/frame/tray/frame_scroll_items.h"
#include "minigames/tasks/points/acne.h"
#include "minigames/tasks/points/cream_smear.h"
#include "minigames/tasks/points/cure_on_click.h"
#include "minigames/tasks/recipe/recipe_mask_panel.h"
#include "minigames/tasks/task_test.h"

namespace wenla {
namespace {

using PointCureTest = TaskTest;

TEST_F(PointCureTest, TheLastLittlePointsGoByThemselvesAndEachCountsOnce) {
    Open({.tasks =
              R"({name: Task, CureManyLittlePoints: {sequence: work, completitionPercent: 0.5}, children: [
        {name: "Dot${index}", each: [-3, -1, 1, 3], at: [$item, 0], CircleCollider: {},
         LittleCurePoint: {useGIonsActoinPoint: true, timeCure: 0.5, dontHide: true}}]})",
          .stageParts = 4});
    TakeTool();
    // Two seconds is four times the cure time of 0.5, yet the dot counts once.
    Rub({-3, 0}, 2);
    EXPECT_EQ(Stage().count_Parts_Ready, 1);
    // The second of four dots reaches the share of 0.5, after which the remaining two finish
    // without being touched.
    Rub({1, 0}, 0.7f);
    EXPECT_EQ(Stage().count_Parts_Ready, 2);
    RunFor(0.5f);
    EXPECT_EQ(Stage().count_Parts_Ready, 4);
}

TEST_F(PointCureTest, APimpleCountsOnceHoweverItIsEnded) {
    Open({.tasks = "{name: Task, BoxCollider: {}, Acne: {sequence: work, objects: [Spot]}, children: [{name: "
                   "Spot}]}",
          .stageParts = 5});
    TakeTool();
    MoveTo({0, 0});
    Named("Task").CallOperation("EndCure");
    EXPECT_EQ(Stage().count_Parts_Ready, 1);
    // The operation has already ended the pimple, so neither more rubbing nor a second call may
    // add a part. The stage wants five, so it is still open and an extra part would show.
    Rub({0, 0}, 2);
    Named("Task").CallOperation("EndCure");
    EXPECT_EQ(Stage().count_Parts_Ready, 1);
    EXPECT_FALSE(Exists("Spot"));
}

TEST_F(PointCureTest, CreamIsSpreadByAFingerOnATouchScreenAndCountsOnce) {
    Open(
        {.tasks =
             R"({name: Task, BoxCollider: {size: [2, 2]}, CreamSmear: {sequence: work, creamSmeareds: [Cream]},
        children: [{name: Cream, SpriteRenderer: {}}]})",
         .stageParts = 5});
    CreamSmear& smear = On<CreamSmear>("Task");
    TakeTool();
    Rub({0, 0}, 2);
    Release();
    EXPECT_EQ(smear.alpha, 0) << "the tool only lays it on";
    RunFor(1);
    Press({0, 0});
    Rub({0, 0}, 1);
    EXPECT_TRUE(smear.cured);

    // Starting the finished cure again must not report a second part.
    smear.DoCure(Stage().PartReporter());
    Rub({0, 0}, 1);
    EXPECT_EQ(Stage().count_Parts_Ready, 1);
}

TEST_F(PointCureTest, AGougeWaitsForATapAtEachInterval) {
    // Its intervals run out before 1.
    Open({.tasks =
              R"({name: Task, PolygonCollider: {points: [[-1, -1], [1, -1], [1, 1], [-1, 1]]},
        Animator: {machine: {parameters: {cracking: 0}, states: {Idle: {}}}},
        GougeTask: {sequence: work, gougeAnimator: ., intervals: [0.5], playSpeed: 1}})",
          .stageParts = 1});
    const GougeTask& gouge = On<GougeTask>("Task");
    Tap({3, 0});
    EXPECT_TRUE(gouge.isWaitingForClick);
    Tap({0, 0});
    // This tap comes while the gouge is already moving from the first one. It is not saved up: the
    // state still stops at 0.5 and waits there.
    Tap({0, 0});
    RunFor(2);
    EXPECT_EQ(gouge.currentState, 0.5f);
    // The way from 0.5 to 1 takes half a second at a speed of 1, so 0.7 seconds is enough.
    Tap({0, 0});
    RunFor(0.7f);
    EXPECT_TRUE(Stage().ready);
}

class RecipeTest : public TaskTest {
protected:
    // The argument names the panel component to test; its settings are the same for both kinds.
    // The panel is loaded inactive and switched on once the dish and the tray exist.
    void OpenWithIngredientsAdded(const std::string& panel) {
        Open({.tasks = "{name: Panel, active: false, " + panel +
                       R"(: {myCure: Dish, dishAnimator: Dish, mixIsLast: true,
            recipeParts: [{partNmae: avocado, gameItems: [Page]}, {partNmae: honey, gameItems: [Page]},
                {partNmae: lemon, gameItems: [Page]}, {partNmae: mix}]},
            AnimationCallBackHandler: {}, Animator: {machine: {parameters: {IsOpen: true}, states: {
                Open: {when: {not IsOpen: Shut}}, Shut: {clip: {seconds: 0.2}, behaviours: AnimationCallBackBehavior}}}},
            children: [{name: Dish, BoxCollider: {size: [2, 2]}, AnimationCallBackHandler: {},
                WaitTaskWithParts: {sequence: work, myCollider: ., taskParts: [{partCount: 2}, {partCount: 2}, {partCount: 2}]},
                Animator: {machine: {parameters: {NextState: trigger, Mix: trigger}, states: {
                    Still: {when: {NextState: Stir, Mix: Stir}},
                    Stir: {clip: {seconds: 0.5}, then: Still, behaviours: AnimationCallBackBehavior}}}}}]})"});
        Named("Panel").SetActive(true);
        for (int step = 0; step < 3; ++step) {
            EXPECT_EQ(On<RecipeMaskPanel>("Panel").currentItem, step);
            TakeTool();
            Rub({0, 0}, 0.1f);
            Release();
            // Longer than the 0.5 seconds of Stir, so the dish is still again before the next
            // ingredient.
            RunFor(1.2f);
        }
        // The fourth recipe part, mix, has no game item and is still to be done.
        EXPECT_FALSE(Stage().ready);
    }
    void ExpectAHeldFingerToFinishIt() {
        // The finger is never lifted here, so the end has to come while it is held. It needs the
        // state that OpenWithIngredientsAdded leaves behind.
        Press({0, 0});
        RunFor(1);
        EXPECT_TRUE(Stage().ready);
        EXPECT_FALSE(Named("Panel").IsActive());
        EXPECT_FALSE(On<FrameScrollItems>("Tray").frozen);
    }
};

TEST_F(RecipeTest, IngredientsAndThenOnePressMakeTheMask) {
    OpenWithIngredientsAdded("RecipeMaskPanel");
    ExpectAHeldFingerToFinishIt();
}

TEST_F(RecipeTest, AFingerLeftOnTheDishDoesNotMissTheEndOfTheMixing) {
    OpenWithIngredientsAdded("RecipeMaskPanel1");
    ExpectAHeldFingerToFinishIt();
}

} // namespace
} // namespace wenla
