/*
 * Lets two monsters walk from the middle towards places on either side, then scares one and lets
 * it go again. Positions are read along x only.
 */
#include "minigames/tasks/props/monster.h"
#include "minigames/tasks/task_test.h"

namespace wenla {
namespace {

class MonsterTest : public TaskTest {
protected:
    MonsterTest() {
        Open({.tasks = R"({name: Task, WaitTaskCure: {sequence: work}},
            {name: Nest, MonstersController: {monsters: [A, B], moveTargets: [East, West]}},
            {name: East, at: [2, 0]}, {name: West, at: [-2, 0]},
            {name: $item, each: [A, B], Animator: {machine: {parameters: {Scary: false}, states: {Idle: {}}}},
                Monster: {anim: ., deadParticles: ./Burst, monsterBody: ./Body},
                children: [{name: Body}, {name: Burst, active: false, ParticleEffect: {}}]})"});
    }

    float X(const char* name) { return Named(name).Position().x; }
};

TEST_F(MonsterTest, TheySetOffForDifferentPlacesAndAScaredOneWaitsAndWalksOn) {
    RunFor(3);
    // One has gone about a unit east and the other about a unit west, so the product is near -1
    // whichever went where.
    EXPECT_NEAR(X("A") * X("B"), -1, 0.2f);

    const float scaredAt = X("A");
    On<Monster>("A").SetMonsterOnTarget();
    RunFor(1);
    EXPECT_EQ(X("A"), scaredAt);
    On<Monster>("A").SetMonsterUnTarget();
    RunFor(0.5f);
    // From about 1 to about 1.5 in half a second; as a ratio, this holds for either direction.
    EXPECT_NEAR(X("A") / scaredAt, 1.5f, 0.1f);
}

} // namespace
} // namespace wenla
