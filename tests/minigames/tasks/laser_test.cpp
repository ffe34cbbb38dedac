#include "engine/ui/controls/toggle.h"
#include "minigames/tasks/laser/laser.h"
#include "minigames/tasks/task_test.h"

namespace wenla {
namespace {

class LaserTest : public TaskTest {
protected:
    static constexpr Vec2 kStickPlace{0, -5};

    LaserTest() {
        Open({.tasks = R"({name: Target, at: [2, 1], CircleCollider: {radius: 0.2},
                WaitTaskWithParts: {sequence: work, myCollider: ., taskParts: [{partCount: 4}]}},
            {name: Dot}, {name: Reach, BoxCollider: {size: [5, 5]}}, {name: Switch, Toggle: {}},
            {name: Stick, at: [0, -5], BoxCollider: {size: [3, 3]}, SpriteRenderer: {},
                LaserStick: {neutralPos: N, leftPos: L, rightPos: R, topPos: T, downPos: D, center: ., threshHold: 0.3},
                children: [{name: $item, each: [N, L, R, T, D]}]},
            {name: Gun, active: false, at: [0, 6], LineRenderer: {},
                LaserOptic: {leftGun: Left, rightGun: Right, laserStartPoint: Nose, dot: Dot, stick: Stick,
                    laserZone: Reach, switchToggle: Switch, xSpeed: 2, ySpeed: 1, timeToCompletePart: 2},
                children: [{name: $item, each: [Left, Right], SpriteRenderer: {}}, {name: Nose, at: [1, 0]}]})",
              .stageParts = 4,
              .forced = "Target"});
        On<Laser>("Gun").Activate(On<Cure>("Target"));
        Named("Gun").SetActive(true);
        Step();
    }
};

TEST_F(LaserTest, TheStickMovesTheDotAlongOneAxisAndNotOutOfReach) {
    Press(kStickPlace);
    MoveTo(kStickPlace + Vec2{-1, 0.8f});
    RunFor(3);
    const Vec2 dot = Named("Dot").Position();
    EXPECT_NEAR(dot.x, -2.5f, 0.05f);
    EXPECT_EQ(dot.y, 0);
    const Vec2 gun = Named("Gun").Position();
    EXPECT_NEAR(SignedAngle(Named("Nose").Position() - gun, dot - gun), 0, 0.1f);
}

TEST_F(LaserTest, ByItselfItFindsTheTargetCountsPartsAndShutsDown) {
    On<Toggle>("Switch").SetOn(true);
    RunFor(3);
    EXPECT_EQ(Done("Target"), 2);
    RunFor(0.7f);
    EXPECT_EQ(Done("Target"), 3);
    EXPECT_FALSE(Stage().ready);
    RunFor(0.4f);
    EXPECT_TRUE(Stage().ready);
    EXPECT_FALSE(Named("Dot").IsActive());
    EXPECT_FALSE(On<Toggle>("Switch").IsOn());
}

} // namespace
} // namespace wenla
