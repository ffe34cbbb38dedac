/*
 * Takes the salon's table through its stages, from the first application of a tool to the payment
 * at the end, and checks which salon scenes the asset check rejects. Most tests load the small
 * two-page salon, end stages directly or through a task, and let simulated time pass so that
 * delayed effects can happen. Several repeat a call on purpose, to show that a stage or a visit
 * ends just once.
 */
#include "engine/assets/assets.h"
#include "minigames/frame/cures/wait_task_with_parts.h"
#include "minigames/frame/panels/choose_selectable_item_panel.h"
#include "minigames/frame/salon_test.h"
#include "shell/coins/gold_counter.h"

#include <gmock/gmock.h>

namespace wenla {

namespace {

using testing::HasSubstr;

TEST_F(SalonTest, AFinishedVisitPaysOnceAndStaysFinished) {
    LoadSalon();
    // There are two stages, so two calls finish the visit.
    Table().EndCurePart();
    Table().EndCurePart();
    RunFor(2);

    // The visit is already over, so neither of these calls may pay or finish it again.
    Table().EndCurePart();
    Table().ForceFinishMiniGame();
    RunFor(2);
    // Four seconds after the last stage ended the exit is still hidden; the next 0.3 seconds bring
    // it.
    EXPECT_FALSE(Named("Exit").IsActive());
    RunFor(0.3f);

    EXPECT_TRUE(Named("Exit").IsActive());
    EXPECT_TRUE(Table().Finished());
    EXPECT_EQ(GoldCounter::Inst().debet(), 100);
    EXPECT_EQ(GoldCounter::Inst().rollBack(), -100);
}

TEST_F(SalonTest, ATaskHoldsItsStageOneShortUntilItEnds) {
    // Ten parts would fill the stage and six would not. The stage shows Min(10, 9) = 9 and Min(6,
    // 9) = 6, and in both cases EndTask brings it to 10.
    for (const int promoted : {10, 6}) {
        LoadSalon(kTwoStages,
                  "[{name: Task, WaitTaskWithParts: {sequence: wash, taskParts: [{partCount: 10}]}}]");
        auto& task = On<WaitTaskWithParts>("Task");
        // This refers into the table of the salon just loaded, so it has to be taken anew on each
        // pass.
        const CuringPart& stage = Table().cureSequence[0];
        task.InitTaskParts();
        Wield();
        // Dragging the sponge over the task is what starts it.
        ASSERT_TRUE(task.active);

        task.Promote(0, promoted);
        EXPECT_EQ(stage.count_Parts_Ready, Min(promoted, 9));
        EXPECT_EQ(Table().currentSequenceID, "wash");

        task.EndTask();
        RunFor(1);
        EXPECT_EQ(stage.count_Parts_Ready, 10);
        EXPECT_EQ(Table().currentSequenceID, "dry");
        EXPECT_FALSE(Sponge().dragItem);
        EXPECT_FALSE(Tray().frozen);
    }
}

TEST_F(SalonTest, TheApplicationThatEndsAStageDoesNotStartTheNext) {
    // With a single part to do, the drag inside Wield is enough to end the stage.
    LoadSalon("[{sequenceDropID: wash, count_Parts: 1, justPass: true}, {sequenceDropID: dry}]");
    Wield();

    EXPECT_EQ(Table().currentSequenceID, "dry");
    // The next stage's start hook (a hair change, say) waits for its own first application.
    EXPECT_FALSE(Table().isMiniGameStart);
    // The sponge went home during that drag, so its release never reaches the table.
    Sponge().OnPointerUp(PointerEvent{{540, 960}});
    EXPECT_FALSE(Tray().frozen);
}

TEST_F(SalonTest, AToolWorksOnlyOnTasksWithItsPointId) {
    LoadSalon(kTwoStages, R"([
        {name: Other, BoxCollider: {}, WaitTaskCure: {sequence: wash, myCollider: ., ZoneID: 1}},
        {name: Far, at: [3, 0], BoxCollider: {}, WaitTaskCure: {sequence: wash, myCollider: .}},
        {name: Near, BoxCollider: {}, WaitTaskCure: {sequence: wash, myCollider: .}}])");
    // Other lies under the tool but asks for point 1, Far asks for the right point but lies three
    // units away, and Near meets both conditions.
    Wield();

    EXPECT_FALSE(On<Cure>("Other").active);
    EXPECT_FALSE(On<Cure>("Far").active);
    EXPECT_TRUE(On<Cure>("Near").active);
}

TEST_F(SalonTest, ADestroyedObjectLeavesTheRegistry) {
    LoadSalon(kTwoStages, "[{name: Smear, CircleCollider: {}}]");
    Table().AddObjToCureObjInScene(Named("Smear"));
    EXPECT_TRUE(Table().CheckCureColliderUnderPoint({}, false));

    Table().DestroyObject(Named("Smear"), 0.5f);
    RunFor(0.4f);
    // At 0.4 of the 0.5 seconds the object still counts; at 0.6 it must be gone from both the
    // registry and the world.
    EXPECT_EQ(Table().cureObjOnScene.size(), 1);
    RunFor(0.2f);

    EXPECT_TRUE(Table().cureObjOnScene.empty());
    EXPECT_FALSE(World::FindNamed("Smear", Search::IncludeInactive));
}

TEST_F(SalonTest, OkEndsOneStageHoweverOftenItIsTapped) {
    LoadSalon(kTwoStages, R"([{name: Panel, active: false,
        Animator: {machine: {parameters: {IsOpen: false}, states: {Still: {}}}},
        ChooseSelectableItemPanel: {slotName: Patch, okButton: Ok, buttons: [Pick]},
        children: [{name: Ok, active: false, Button: {}},
                   {name: Pick, Button: {}, UiImage: {},
                    SelectionPanelButton: {icon: ., selectedFrameImage: Frame, lockObject: Frame},
                    children: [{name: Frame, UiImage: {}}]}]}])");
    auto& panel = On<ChooseSelectableItemPanel>("Panel");
    panel.OpenPanel();
    Step();
    // Its entry has no object on the client.
    panel.SelectSceneObject(0);
    EXPECT_TRUE(Named("Ok").IsActive());

    // If the second tap counted, it would end "dry" as well.
    panel.OkButton();
    panel.OkButton();

    EXPECT_EQ(Table().currentSequenceID, "dry");
}

TEST_F(SalonTest, TheBakerFindsSalonsThatCannotBeFinished) {
    struct Case {
        std::string_view stages;
        std::string_view inZone;
        std::string_view error;
    };
    // An empty `error` stands for a salon without faults; otherwise it is a piece of the expected
    // message. The second row, for example, has two pages but no stage marked lastInTable, so one
    // page turn is missing.
    const Case cases[] = {
        {kTwoStages, "[]", ""},
        {"[{sequenceDropID: wash}]", "[]", "turn 1 pages"},
        {"[{sequenceDropID: wash, lastInTable: true}]", "[]", "final stage"},
        {"[{sequenceDropID: wash, lastInTable: true}, {sequenceDropID: wash}]", "[]", "two stages"},
        {kTwoStages, "[{name: Task, WaitTaskCure: {sequence: rinse}}]", "no stage 'rinse'"},
        {kTwoStages, "[{name: Task, WaitTaskCure: {sequence: wash, ZoneID: 2}}]", "aPointID 2"},
        {kTwoStages, R"([
            {name: In, CustomCameraPosition_SequenceCorresponding:
                {Sequence: wash, cureOrtographSize: 5, backCameraToDefault: true}},
            {name: Again, CustomCameraPosition_SequenceCorresponding: {Sequence: dry, cureOrtographSize: 5}}])",
         "close-up"},
    };
    for (const Case& given : cases) {
        // The extra space at the start of each line nests the salon's list under "objects:".
        store.AddYaml("salon.scene.yaml",
                      "objects:\n " + ReplaceAll(SalonYaml(given.stages, given.inZone), "\n", "\n "));
        const std::string errors = Join(Assets::Check("salon"), "\n");
        // Every text contains the empty string, so the HasSubstr check below can't fail for the
        // faultless case; this line is what tests it.
        EXPECT_EQ(errors.empty(), given.error.empty()) << errors;
        EXPECT_THAT(errors, HasSubstr(std::string(given.error)));
    }
}

} // namespace

} // namespace wenla
