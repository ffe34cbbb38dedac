/*
 * Plays tasks worked with a tool from the tray: fading, timed contact, setting items, filling with
 * foam, placing stones and moving by itself from point to point. A typical test takes the tool,
 * moves or rubs it over the zone, lets time run and then compares the items shown and the stage's
 * parts. WithItems gives many of them the same row of three hidden items, and Shown reads that row
 * back. The last test plays nothing and reads what the asset check says of faulty scenes.
 */
#include "engine/render/sprite_renderer.h"
#include "minigames/tasks/items/item_fill_task.h"
#include "minigames/tasks/task_test.h"

namespace wenla {
namespace {

class ToolTaskTest : public TaskTest {
protected:
    /// Inactive children at x = -3, 0 and 3, named Item0 to Item2.
    static std::string WithItems(const std::string& task) {
        return "{name: Task, BoxCollider: {size: [8, 2]}, " + task +
               R"(, children: [{name: "Item${index}", each: [-3, 0, 3], at: [$item, 0], active: false}]})";
    }
    // One character for each child in order, so "..x" means that only Item2, at x = 3, is shown.
    static std::string Shown() {
        std::string shown;
        for (const Ref<SceneObject>& item : Named("Task").Children()) {
            shown += item->IsActive() ? 'x' : '.';
        }
        return shown;
    }
};

TEST_F(ToolTaskTest, RubbingFadesSpritesAndFinishesTheFadeByItself) {
    Open({.tasks = R"({name: Task, BoxCollider: {size: [2, 2]}, SpriteRenderer: {},
        HideRevealItemTask: {sequence: work, itemsToHandle: [.], contactTime: 2, colorChangeSpeed: 0.5,
            provideOnPointerStays: false, taskParts: [{partCount: 10}]}})"});
    TakeTool();
    MoveTo({0, 0});
    // Longer than the contact time of 2, so it is the missing movement that keeps the count at 0.
    RunFor(3);
    EXPECT_EQ(Done("Task"), 0) << "a tool held still does nothing";
    Rub({0, 0}, 3);
    EXPECT_EQ(Done("Task"), 7);
    EXPECT_TRUE(Stage().ready);
    // The stage ended at seven of ten parts, with the sprite perhaps not yet clear. No more
    // rubbing follows, so the fade has to reach 0 by itself.
    RunFor(1);
    EXPECT_EQ(On<SpriteRenderer>("Task").Alpha(), 0);

    // The finished task must let go of the sprite: if it went on fading, the alpha would not stay
    // at 1.
    On<SpriteRenderer>("Task").SetAlpha(1);
    Step(2);
    EXPECT_EQ(On<SpriteRenderer>("Task").Alpha(), 1) << "a later stage may show them again";
}

TEST_F(ToolTaskTest, ANailTakesItsTimeOfContact) {
    Open({.tasks = "{name: Task, BoxCollider: {}, NailTask: {sequence: work, timeToComplete: 3, taskParts: "
                   "[{partCount: 6}]}}",
          .stageParts = 6});
    TakeTool();
    MoveTo({0, 0});
    // Six parts in 3 seconds is one for each half second, so 1.6 seconds gives three. The time
    // spent beside the nail adds none.
    RunFor(1.6f);
    MoveTo({3, 0});
    RunFor(3);
    EXPECT_EQ(Stage().count_Parts_Ready, 3);
    MoveTo({0, 0});
    // The earlier contact is kept: 1.6 + 1.5 = 3.1 seconds is just over the 3 needed.
    RunFor(1.5f);
    EXPECT_TRUE(Stage().ready);
}

TEST_F(ToolTaskTest, ItemsAreHandledWhereTheToolIsAndTheRestAtTheRelease) {
    Open({.tasks = WithItems("ItemsHandleTask: {sequence: work, parentAdditionalItems: ., contactTime: 0.1, "
                             "completitionPercent: 0.6, needWaitGaimeItemRelease: true}")});
    TakeTool();
    // Ten times the contact time, yet only the item under the tool is set.
    Rub({3, 0}, 1);
    EXPECT_EQ(Shown(), "..x");
    EXPECT_EQ(Stage().count_Parts_Ready, 1);
    // Two of three is 0.67 and past the share of 0.6, but this task waits for the release, which
    // also sets the item in the middle.
    Rub({-3, 0}, 1);
    EXPECT_FALSE(Stage().ready);
    Release();
    Step(3);
    EXPECT_EQ(Shown(), "xxx");
    EXPECT_TRUE(Stage().ready);
}

TEST_F(ToolTaskTest, GemsFollowRoundFromTheOneThatWasSet) {
    Open({.tasks = WithItems("GemsToDecoration: {sequence: work, parentAdditionalItems: ., contactTime: "
                             "0.01, endCurePlayTime: 1}")});
    TakeTool();
    // Touching the middle sets Item1. The others follow without the tool, Item2 first and then
    // round to Item0, so the order depends on where the work began.
    Rub({0, 0}, 0.1f);
    EXPECT_EQ(Shown(), ".x.");
    RunFor(0.7f);
    EXPECT_EQ(Shown(), ".xx");
    RunFor(1.9f);
    EXPECT_EQ(Shown(), "xxx");
    EXPECT_TRUE(Stage().ready);
}

TEST_F(ToolTaskTest, TwoGemsDoNotWaitForEver) {
    // Only two of the three items are handled here, so the stage must end without a third to wait
    // for.
    Open({.tasks = WithItems("GemsToDecoration: {sequence: work, itemsToHandle: [Item0, Item1], contactTime: "
                             "0.01, endCurePlayTime: 1}")});
    TakeTool();
    Rub({0, 0}, 0.1f);
    RunFor(2);
    EXPECT_TRUE(Stage().ready);
}

TEST_F(ToolTaskTest, FoamCountsItsAreaAndFillsTheGapsEvenWhenMirrored) {
    // The scale of -1 mirrors the box, whose area must still count as positive. The template lies
    // at (9, 9), well away from the zone.
    Open({.tasks = R"({name: Task, scale: [-1, 1], BoxCollider: {size: [2, 1]},
        ItemFillTask: {sequence: work, templatesToSpawn: [Foam], spawnPlace: Zone, contactTime: 0.01,
            colliderFormFactor: 0.5, completitionPercent: 0.1, density: 0.3}},
        {name: Foam, at: [9, 9], layer: PlayZone, CircleCollider: {radius: 0.25}})"});
    const ItemFillTask& task = On<ItemFillTask>("Task");
    // The setup gives the stage no parts; this number comes from the foam task.
    EXPECT_EQ(Stage().count_Parts, 16);
    TakeTool();
    Rub({-0.5f, 0}, 0.1f);
    MoveTo({-0.4f, 0});
    // The tool jumps from -0.4 to the far side of the box in one frame. The foam in between has to
    // be filled in without a touch there.
    Rub({0.6f, 0}, 0.3f);
    EXPECT_TRUE(Stage().ready);
    EXPECT_GT(Count(task.spawnedObjects), 8);
}

TEST_F(ToolTaskTest, AZoneSmallerThanOneBlobOfFoamStillWantsOne) {
    // Rounded down to no parts, the zone could never be filled.
    Open({.tasks = R"({name: Task, BoxCollider: {size: [0.4, 0.4]},
        ItemFillTask: {sequence: work, templatesToSpawn: [Foam], spawnPlace: Zone, contactTime: 0.01,
            colliderFormFactor: 0.25, completitionPercent: 0.9}},
        {name: Foam, at: [9, 9], layer: PlayZone, CircleCollider: {radius: 0.3}})"});
    // The box is 0.4 wide and the blob 0.6 across, so not even one fits inside.
    EXPECT_EQ(Stage().count_Parts, 1);
    TakeTool();
    Rub({0, 0}, 0.3f);
    RunFor(1);
    EXPECT_TRUE(Stage().ready);
}

TEST_F(ToolTaskTest, EachStoneNeedsADragOfItsOwn) {
    Open({.tasks = WithItems("StoneTask: {sequence: work, itemsToPlace: [Item0, Item1, Item2]}")});
    // Pairs of where the stone is dropped and the row expected afterwards. 1.5 is midway between
    // two places and sets nothing; 2.6 is near enough to 3. The second drop at 2.6 finds that
    // place taken and must not fill another.
    for (const auto& [x, shown] :
         {std::pair{1.5f, "..."}, {2.6f, "..x"}, {2.6f, "..x"}, {0.f, ".xx"}, {-3.f, "xxx"}}) {
        EXPECT_FALSE(Stage().ready);
        TakeTool();
        Rub({x, 0}, 0.1f);
        Release();
        RunFor(1);
        EXPECT_EQ(Shown(), shown);
    }
    EXPECT_TRUE(Stage().ready);
    // The stone was dropped about 2.6 but lies exactly on its place.
    EXPECT_EQ(Named("Item2").Position(), (Vec2{3, 0}));
}

TEST_F(ToolTaskTest, ADoubleBringsItsTipToEachPointInTurn) {
    Open({.tasks =
              WithItems("AutoMoveByPointsTask: {sequence: work, itemInHand: Double, speed: 30, "
                        "hideInHandItem: true, taskParts: [{partCount: 1}, {partCount: 1}, {partCount: 1}], "
                        "objectsToOpen: [Item2, Item1, Item0]}") +
              ", {name: Double, active: false, children: [{name: Tip, at: [0, 1], ActionPoint: {}}]}",
          .stageParts = 3});
    TakeTool();
    MoveTo({0, 0});
    RunFor(0.5f);
    EXPECT_EQ(Shown(), "..x");
    // The tip sits one unit above the origin of Double. It is the tip that reaches Item2, the
    // first of objectsToOpen; with the origin brought there, the tip would be at (3, 1).
    EXPECT_EQ(Named("Tip").Position(), (Vec2{3, 0}));
    RunFor(3.2f);
    EXPECT_EQ(Shown(), "xxx");
    EXPECT_TRUE(Stage().ready);
}

TEST_F(ToolTaskTest, TheBakerFindsStagesThatCouldNotBePlayed) {
    // A tap cure that reports one part. It passes with a stage of one part and is used again below
    // with a stage of five, where the numbers disagree.
    const std::string tap = "{name: Task, PolygonCollider: {points: [[-1, -1], [1, -1], [1, 1], [-1, 1]]}, "
                            "CureOnClick: {sequence: work}}";
    EXPECT_EQ(Complaints({.tasks = tap, .stageParts = 1}), "");
    const std::pair<std::string, const char*> cases[] = {
        {tap, "report 1 parts, but it counts 5"},
        {"{name: Task, NailTask: {sequence: work, myCollider: Zone, timeToComplete: 1}}",
         "a zone's collider"},
        {"{name: Task, BoxCollider: {}, HideRevealItemTask: {sequence: work}}",
         "contactTime must be above 0"},
        {"{name: Task, BoxCollider: {}, SoapCure: {sequence: work, itemsToPlace: [.]}}", "bind EndTask"},
        {"{name: Task, BoxCollider: {}, PassZoneWithNet: {}}", "the layer PlayZone"},
        {"{name: Task, FanHair: {sequence: work}}", "PlayerStartCure"},
    };
    for (const auto& [tasks, complaint] : cases) {
        // Part of the message is enough, so the text around it may change. The five parts matter
        // to the first case; the others are looked up by their own complaint.
        EXPECT_THAT(Complaints({.tasks = tasks, .stageParts = 5}), testing::HasSubstr(complaint));
    }
}

} // namespace
} // namespace wenla
