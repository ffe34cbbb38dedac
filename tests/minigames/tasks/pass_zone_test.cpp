/*
 * Moves a tool or a bare finger over zones that count way points, and checks when such a zone is
 * done. Row builds a zone of ten points and Sweep visits a run of them, which gives the shares
 * that end a stage or tear a napkin. Other tests cover points generated along a path or inside a
 * polygon, and lines that must be cut in turn, each from its start to its end.
 */
#include "minigames/tasks/task_test.h"
#include "minigames/tasks/zones/cut_parts.h"
#include "minigames/tasks/zones/pass_zone.h"

namespace wenla {
namespace {

class PassZoneTest : public TaskTest {
protected:
    /// Ten way points, at x = -4 to 5.
    static std::string Row(const std::string& more = "") {
        // The reach of 0.4 is less than half the spacing of 1, so a touch at a whole x takes one
        // point. With fillWP off the number stays at ten.
        return R"({name: Row10, layer: PlayZone, BoxCollider: {size: [12, 2]}, WaitTaskWithParts: {sequence: work},
            PassZone: {cureToPass: ., useCureParts: true, maxRange: 0.4, fillWP: false, wayPointsParent: Points, )" +
               more + R"(}, children: [{name: Points, children: [
            {name: "P${index}", each: [-4, -3, -2, -1, 0, 1, 2, 3, 4, 5], at: [$item, 0]}]}]})";
    }
    void Sweep(int from, int to) {
        for (int x = from; x <= to; ++x) {
            MoveTo({static_cast<float>(x), 0});
        }
        Step(3);
    }
};

TEST_F(PassZoneTest, EndsItsStageAtTheEighthOfTenWayPoints) {
    Open({.tasks = Row(), .inHand = "PassZoneInterractable: {}"});
    TakeTool();
    // From -4 to 2 is seven points, or 70 %. The one at 3 makes 80 %, which ends the stage and
    // removes the PassZone component.
    Sweep(-4, 2);
    EXPECT_EQ(Stage().count_Parts_Ready, 7);
    EXPECT_FALSE(Stage().ready);
    Sweep(3, 3);
    EXPECT_TRUE(Stage().ready);
    EXPECT_FALSE(Named("Row10").Get<PassZone>());
}

TEST_F(PassZoneTest, CanWaitForTheToolToBeLetGo) {
    Open({.tasks = Row("waitForGameItemUp: true"), .inHand = "PassZoneInterractable: {}"});
    TakeTool();
    Sweep(-4, 3);
    // The two points that were not touched are counted as well, yet the stage still waits for the
    // release.
    EXPECT_EQ(Done("Row10"), 10) << "8 of 10 is 80 % here too";
    EXPECT_FALSE(Stage().ready);
    Release();
    Step(3);
    EXPECT_TRUE(Stage().ready);
}

TEST_F(PassZoneTest, ANapkinTearsAfterMoreThanThreeTenths) {
    Open({.tasks = Row(), .inHand = "Napkin: {}"});
    TakeTool();
    Sweep(-4, -3);
    EXPECT_TRUE(MiniGamesWithTable::inst()->GetActiveGIOnS());
    // The point at -2 makes three tenths, which the napkin survives; -1 makes four, and it tears.
    // The rest of the sweep has no tool, so six points remain.
    Sweep(-2, 2);
    EXPECT_FALSE(MiniGamesWithTable::inst()->GetActiveGIOnS());
    EXPECT_EQ(Count(On<PassZone>("Row10").wayPoints), 6);
}

TEST_F(PassZoneTest, FillsPathsAndNetsWithWayPoints) {
    Open({.tasks = R"({name: Path, PassZone: {wayPointsParent: .},
         children: [{name: A, at: [0, 0]}, {name: B, at: [2.5, 0]}]},
        {name: Net, PolygonCollider: {points: [[0, 0], [4.5, -0.5], [-0.5, 4.5]]},
         WaitTaskWithParts: {sequence: work},
         PassZoneWithNet: {cureToPass: ., rangeBetweenPoints: 1.1, wayPointsParent: .}})"});
    PassZone& path = On<PassZone>("Path");
    // A, B and the two points put between them, which stand between them in the list as well.
    EXPECT_EQ(path.totalWayPoints, 4);
    EXPECT_EQ(path.wayPoints.at(1)->Name(), "addWP_1");
    EXPECT_EQ(path.wayPoints.at(2)->Name(), "addWP_2");
    EXPECT_NE(path.wayPoints.at(1)->GetLayer(), Layer::Named("WayPoint"))
        << "in-between points keep no layer";
    EXPECT_EQ(path.CheckWayPoints({0, 1}), 0) << "exactly maxRange away";
    PassZone& net = On<PassZone>("Net");
    // A grid of 1.1 from the lower left corner of the bounds, (-0.5, -0.5), has six points inside
    // the outline: those at 0.6, 1.7 and 2.8 on either axis whose x + y is below 4.
    EXPECT_EQ(net.totalWayPoints, 6);
    EXPECT_EQ(net.wayPoints.front()->GetLayer(), Layer::Named("WayPoint"));
    EXPECT_EQ(Stage().count_Parts, 6);
}

TEST_F(PassZoneTest, ANetTooSmallForAnyWayPointIsDoneAtTheFirstTouch) {
    // With no way points the share left would be 0 / 0, and the zone could never be done.
    Open({.tasks = R"({name: Net, PolygonCollider: {points: [[0.1, 0.3], [0.3, 0.3], [0.2, 0.1]]},
        PassZoneWithNet: {rangeBetweenPoints: 1}})"});
    PassZone& net = On<PassZone>("Net");
    ASSERT_EQ(net.totalWayPoints, 0);
    // This touch is far outside the polygon; with nothing left to pass, its place does not matter.
    net.CheckWayPoints({5, 5});
    EXPECT_TRUE(net.pass);
}

TEST_F(PassZoneTest, LinesAreCutInOrderAndASecondFingerDoesNoHarm) {
    Open(
        {.tasks =
             R"({name: Cutting, WaitTaskWithParts: {sequence: work, onCureStart: [InitCure, {call: InitCutPath, with: 0}]},
        CutParts: {currentTask: ., paths: [{part: A, cutLine: A/Line, mask: A/Mask}, {part: B, cutLine: B/Line, mask: B/Mask}]},
        children: [{name: $name, each: [{name: A, y: 0}, {name: B, y: 3}], at: [0, $y],
            DirectedPassZone: {wayPointsParent: ./Way, fillWP: false, completitionProcent: 1},
            children: [{name: Line, SpriteRenderer: {}}, {name: Mask, SpriteMask: {}},
                       {name: Way, children: [{name: From}, {name: To, at: [2, 0]}]}]}]})",
         .forced = "Cutting"});
    const CutParts& table = On<CutParts>("Cutting");
    // Neither tap counts: B is not yet in turn, and the second touches the end of A before its
    // start.
    Tap({0, 3});
    Tap({2, 0});
    EXPECT_EQ(Stage().count_Parts_Ready, 0);
    Tap({0, 0});
    Tap({2, 0});
    EXPECT_EQ(table.cutting, 1);
    Tap({0, 3});
    EXPECT_EQ(Count(On<PassZone>("B").wayPoints), 2) << "it pauses between lines";

    RunFor(0.6f);
    Tap({0, 3});
    // This touch is queued without a step, so both fingers land on B's last point in the same
    // frame.
    InputQueue::TouchBegan(0, OnScreen({2, 3}));
    Press({2, 3}, 1);
    Step(4);
    EXPECT_TRUE(Stage().ready);
}

} // namespace
} // namespace wenla
