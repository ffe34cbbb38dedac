/*
 * Steers the laser's dot by stick and by the automatic switch, and checks how the targets under it
 * are treated. The fixture builds a gun, a stick, a zone that limits the dot and one or more
 * targets, hands the targets to the gun and then switches it on. Tests hold the stick or turn on
 * the switch and let time pass; the dot's speeds and the treatment time decide what must be done
 * by then.
 */
#include "engine/ui/controls/toggle.h"
#include "minigames/frame/cures/wait_task_cure.h"
#include "minigames/tasks/laser/laser.h"
#include "minigames/tasks/task_test.h"

namespace wenla {
namespace {

class LaserTest : public TaskTest {
protected:
    // Has to match the place of Stick in the scene text below.
    static constexpr Vec2 kStickPlace{0, -5};

    /// `others` are more targets, started with the stage and aimed at after `Target`.
    explicit LaserTest(const std::string& others = "", const std::vector<std::string>& names = {}) {
        std::string forced = "Target";
        for (const std::string& name : names) {
            forced += ", " + name;
        }
        // The stage needs the four parts of Target plus one for each further name, so every target
        // in `others` must have exactly one part.
        Open({.tasks = others + R"({name: Target, at: [2, 1], CircleCollider: {radius: 0.2},
                WaitTaskWithParts: {sequence: work, myCollider: ., taskParts: [{partCount: 4}]}},
            {name: Dot}, {name: Reach, BoxCollider: {size: [5, 5]}}, {name: Switch, Toggle: {}},
            {name: Stick, at: [0, -5], BoxCollider: {size: [3, 3]}, SpriteRenderer: {},
                LaserStick: {neutralPos: N, leftPos: L, rightPos: R, topPos: T, downPos: D, center: ., threshHold: 0.3},
                children: [{name: $item, each: [N, L, R, T, D]}]},
            {name: Gun, active: false, at: [0, 6], LineRenderer: {},
                LaserOptic: {leftGun: Left, rightGun: Right, laserStartPoint: Nose, dot: Dot, stick: Stick,
                    laserZone: Reach, switchToggle: Switch, xSpeed: 2, ySpeed: 1, timeToCompletePart: 2},
                children: [{name: $item, each: [Left, Right], SpriteRenderer: {}}, {name: Nose, at: [1, 0]}]})",
              .stageParts = 4 + static_cast<int>(names.size()),
              .forced = forced});
        // The gun is still inactive here, so it has its targets by the time it is switched on.
        On<Laser>("Gun").Activate(On<Cure>("Target"));
        for (const std::string& name : names) {
            On<Laser>("Gun").Activate(On<Cure>(name));
        }
        Named("Gun").SetActive(true);
        Step();
    }
};

TEST_F(LaserTest, TheStickMovesTheDotAlongOneAxisAndNotOutOfReach) {
    Press(kStickPlace);
    // Both axes pass the threshold of 0.3, but the larger one, x, wins, and y stays at 0.
    MoveTo(kStickPlace + Vec2{-1, 0.8f});
    RunFor(3);
    const Vec2 dot = Named("Dot").Position();
    // At speed 2 the dot would travel 6 units in 3 seconds; the zone is 5 wide, so it stops at
    // -2.5.
    EXPECT_NEAR(dot.x, -2.5f, 0.05f);
    EXPECT_EQ(dot.y, 0);
    const Vec2 gun = Named("Gun").Position();
    // The gun has turned until its nose points at the dot.
    EXPECT_NEAR(SignedAngle(Named("Nose").Position() - gun, dot - gun), 0, 0.1f);
}

TEST_F(LaserTest, ByItselfItFindsTheTargetCountsPartsAndShutsDown) {
    On<Toggle>("Switch").SetOn(true);
    // The way to (2, 1) takes about 1 second along each axis, and four parts in 2 seconds take
    // half a second each. So about two are done at 3 seconds, three at 3.7 and all four by 4.1.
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

/// Beside the target, one authored with no contact time and one with some.
class LaserWithMoreTargetsTest : public LaserTest {
protected:
    // The text ends with a comma because the base constructor puts its own objects straight after
    // it.
    LaserWithMoreTargetsTest()
        : LaserTest(R"({name: Spent, at: [-2, 1], CircleCollider: {radius: 0.2},
                  WaitTaskWithParts: {sequence: work, myCollider: ., taskParts: [{partCount: 1}]}},
              {name: Fresh, at: [-2, -1], CircleCollider: {radius: 0.2},
                  WaitTaskWithParts: {sequence: work, myCollider: ., taskParts: [{partCount: 1}], contactTime: 1}},)",
                    {"Spent", "Fresh"}) {}
};

TEST_F(LaserWithMoreTargetsTest, TreatingATargetEndsEveryTargetWithNoContactTimeLeft) {
    // One second to the right at speed 2 and one second up at speed 1 bring the dot to (2, 1), on
    // Target. After the release it stays there for 2.5 seconds, longer than the 2 that the
    // treatment takes.
    Press(kStickPlace);
    MoveTo(kStickPlace + Vec2{1, 0});
    RunFor(1);
    MoveTo(kStickPlace + Vec2{0, 1});
    RunFor(1);
    Release();
    RunFor(2.5f);
    EXPECT_TRUE(On<WaitTaskCure>("Target").taskCompleted);
    EXPECT_TRUE(On<WaitTaskCure>("Spent").taskCompleted);
    EXPECT_FALSE(On<WaitTaskCure>("Fresh").taskCompleted);
    // Only the last of those ended leaves the list; the beam stays on for what is left.
    EXPECT_EQ(Count(On<Laser>("Gun").targets), 2);
    EXPECT_TRUE(Named("Dot").IsActive());
}

} // namespace
} // namespace wenla
