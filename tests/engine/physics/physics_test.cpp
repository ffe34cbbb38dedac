/*
 * Checks collider queries, paths, ropes and springs with shapes simple enough to work out by hand.
 * Objects are loaded from short scenes and then moved directly; the queries are asked without a
 * Step in between and must see the new places, while the rope and the spring need frames to move.
 */
#include "engine/assets/assets.h"
#include "engine/physics/bezier_path.h"
#include "engine/physics/physics.h"
#include "engine/physics/rope.h"
#include "engine/physics/spring.h"
#include "support/engine_test.h"

namespace wenla {
namespace {

using PhysicsTest = EngineTest;

std::string Names(const std::vector<Ref<Collider>>& hits) {
    std::string names;
    for (const Ref<Collider>& hit : hits) {
        names += hit->Name();
    }
    return names;
}

TEST_F(PhysicsTest, QueriesRespectConcaveAndMirroredShapesAndSeeMovesAtOnce) {
    // The mirrored L has its upright at x -1 to 0, up to y 4, and its foot at y 0 to 1, out to x
    // -4. The point (-3, 3) lies in the notch, 2 away from both, so a circle of 2.1 reaches it.
    LoadObjects(R"(
- {name: L, scale: [-1, 1], PolygonCollider: {points: [[0, 0], [4, 0], [4, 1], [1, 1], [1, 4], [0, 4]]}}
- {name: Bar, at: [10, 0], BoxCollider: {size: [6, 0.2]}}
- {name: Dot, at: [20, 0], layer: UI, CircleCollider: {radius: 0}})");
    EXPECT_EQ(Names(Physics::AtPoint({-0.5f, 3})), "L");
    EXPECT_EQ(Names(Physics::AtPoint({-3, 3})), "");
    EXPECT_EQ(Names(Physics::AtPoint({0.5f, 3})), "");
    EXPECT_EQ(Names(Physics::InCircle({-3, 3}, 2.1f)), "L");

    // Across the upright, with no corner of either inside the other.
    Named("Bar").SetPosition({0, 3});
    Named("Dot").SetPosition({-3, 0.5f});
    const Collider& l = On<Collider>("L");
    EXPECT_EQ(Names(Physics::Overlapping(l)), "BarDot");
    EXPECT_EQ(Names(Physics::Overlapping(l, Layer::Ui())), "Dot");
    // The bar is now 0.6 wide. At (-3, 3) it is in the notch, within the L's bounds but touching
    // nothing; at (-0.5, 3) it lies wholly inside the upright, with no edges crossing.
    Named("Bar").SetLocalScale({0.1f, 1});
    Named("Bar").SetPosition({-3, 3});
    EXPECT_FALSE(l.Overlaps(On<Collider>("Bar")));
    Named("Bar").SetPosition({-0.5f, 3});
    EXPECT_TRUE(l.Overlaps(On<Collider>("Bar")));

    On<Collider>("Bar").SetEnabled(false);
    Named("Dot").SetActive(false);
    EXPECT_EQ(Names(Physics::Overlapping(l)), "");
    EXPECT_FALSE(On<Collider>("Bar").Contains({-0.5f, 3}));
}

TEST_F(PhysicsTest, ATemplateHasBoundsButOnlyItsCopyIsHit) {
    store.AddYaml("props.yaml", "Gem: {scale: 2, CircleCollider: {radius: 1, offset: [1, 0]}}");
    const Ref<Collider> gem = Assets::Load<Collider>("props#Gem");
    // Scale 2 turns the offset into 2 and the radius into 2, so the circle spans x 0 to 4 and y -2
    // to 2.
    EXPECT_EQ(gem->Bounds(), (Rect{{0, -2}, {4, 2}}));
    EXPECT_EQ(Names(Physics::AtPoint({3, 0})), "");
    World::Instantiate(*gem);
    EXPECT_EQ(Names(Physics::AtPoint({3, 0})), "Gem");
}

TEST_F(PhysicsTest, APathIsMeasuredByLengthInTheWorld) {
    // Right, then up; the handles crowd the first segment's parameter towards its start.
    LoadObjects("- {name: Road, scale: 2, BezierPath: {curve: [[0, 0], [0, 0], [0, 0], [3, 0], [3, 0], [3, "
                "1], [3, 1]]}}");
    const BezierPath& road = On<BezierPath>("Road");
    EXPECT_NEAR(road.Length(), 8, 1e-3f);
    // The local lengths 3 and 1 become 6 and 2, 8 in all. Half of that is 4 along the first
    // stretch, whatever the curve's parameter says, and a distance of 9 wraps round to 1.
    const std::pair<Vec2, Vec2> cases[] = {{road.PointAt(0.5f), {4, 0}},
                                           {road.PointAt(1), {6, 2}},
                                           {road.PointAtDistance(9), {1, 0}},
                                           {road.NormalAtDistance(7), {1, 0}},
                                           {road.ClosestPoint({9, 1}), {6, 1}}};
    for (const auto& [actual, expected] : cases) {
        EXPECT_NEAR(Distance(actual, expected), 0, 1e-3f) << actual.ToText();
    }
    Named("Road").SetPosition({-1, 0});
    // This is the distance along the path, not the gap to it: the nearest point is (2, 0), 3 from
    // the start at (-1, 0), while the gap would be 5.
    EXPECT_NEAR(road.ClosestDistance({2, -5}), 3, 1e-3f);
}

TEST_F(PhysicsTest, ARopeSagsBetweenItsEndsAndSettlesAfterAYank) {
    LoadObjects(R"(
- {name: Tool}
- {name: Tap, at: [4, 0]}
- {name: Hose, Rope: {start: Tool, end: Tap}, children: [{name: "Joint${index}", each: 6, RopeJoint: {distance: 1}}]})");
    // Throws one end far beyond the rope's reach and then brings it back, so the joints have a
    // violent swing to lose.
    Named("Tool").SetPosition({-30, 20});
    RunFor(0.5f);
    Named("Tool").SetPosition({});
    RunFor(4);
    const Vec2 middle = Named("Joint3").Position();
    EXPECT_NEAR(middle.x, 2, 0.1f);
    EXPECT_NEAR(middle.y, -2.05f, 0.2f);
    Step();
    // One more frame hardly moves the joint, so the rope is at rest and not just passing through
    // this place.
    EXPECT_NEAR(Distance(Named("Joint3").Position(), middle), 0, 1e-3f);
}

TEST_F(PhysicsTest, ASpringSwingsWithAPushWithinItsLimitAndComesToRest) {
    LoadObjects("- {name: Tuft, rotation: 10, Spring: {maxAngle: 30}}");
    On<Spring>("Tuft").AddForce({5000, 0});
    Step();
    // The limit counts from the resting angle: 10 plus 30 gives 40, however strong the push.
    EXPECT_NEAR(Named("Tuft").Rotation(), 40, 1);
    RunFor(4);
    EXPECT_NEAR(Named("Tuft").Rotation(), 10, 1e-3f);
}

} // namespace
} // namespace wenla
