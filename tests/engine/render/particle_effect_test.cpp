/*
 * Plays particle effects loaded from text and checks how many particles live, when the effect
 * reports that it has stopped, and where its particles are drawn. Load expects an object named
 * Effect and hooks a counter to its stop event, so the tests can tell one report from several.
 */
#include "engine/render/particle_effect.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/render/rendering.h"
#include "support/engine_test.h"

namespace wenla {
namespace {

class ParticleEffectTest : public EngineTest {
protected:
    ParticleEffect& Load(std::string_view objects) {
        LoadObjects(objects);
        ParticleEffect& effect = On<ParticleEffect>("Effect");
        effect.onStopped.Add(effect, [this] { ++stops; });
        return effect;
    }

    int stops = 0;
};

TEST_F(ParticleEffectTest, ReportsOnceWhenItsLastParticleAndThoseBelowAreGone) {
    ParticleEffect& effect = Load(R"(
- name: Effect
  ParticleEffect: {playOnEnable: false, burst: 5, lifetime: 0.5}
  children: [{name: Embers, ParticleEffect: {playOnEnable: false, delay: 1, burst: 1, lifetime: 0.5}}])");
    for (int round = 1; round <= 2; ++round) {
        EXPECT_FALSE(effect.IsPlaying());
        effect.Play();
        // A second Play while playing must not add a second burst: the count below stays at 5.
        effect.Play();
        Step();
        EXPECT_EQ(effect.ParticleCount(), 5);
        // The child starts after 1 second and its particle lives 0.5, so at 1.4 the parent still
        // plays although its own particles are long gone.
        RunFor(1.4f);
        EXPECT_TRUE(effect.IsPlaying());
        RunFor(1);
        // One report for each round, which also shows that the effect can be played again.
        EXPECT_EQ(stops, round);
    }
}

TEST_F(ParticleEffectTest, ALoopHoldsItsRateUntilStoppedAndThenRemovesItself) {
    ParticleEffect& effect =
        Load("[{name: Effect, ParticleEffect: {loop: true, prewarm: true, rate: 20, whenStopped: Destroy}}]");
    EXPECT_NEAR(effect.ParticleCount(), 20, 1);
    time.elapsed = 0.25;
    RunFor(5);
    EXPECT_NEAR(effect.ParticleCount(), 20, 1);
    effect.Stop();
    RunFor(0.5f);
    EXPECT_EQ(stops, 0);
    RunFor(1);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(World::FindNamed("Effect"));
}

TEST_F(ParticleEffectTest, BurstsWhereACopyWasMovedToAndLeavesItsParticlesThere) {
    ParticleEffect& effect = Load("[{name: Eye, Camera: {}}, {name: Effect, ParticleEffect: {burst: 1}}]");
    ParticleEffect& copy = World::Instantiate(effect);
    // Leaves only the copy's particle to be drawn.
    effect.Clear();
    copy.SetPosition({2, 3});
    Step();
    // The particle is already out by now, and must not follow.
    copy.SetPosition({-4, 0});
    RunFor(0.3f);
    const DrawList& frame = Rendering::Frame();
    ASSERT_EQ(frame.Quads().size(), 1u);
    // At 100 pixels a unit from the centre 540, 960, the point 2, 3 lands on 740, 1260.
    EXPECT_LT(Distance(BoundsOf(frame.Quads()[0]).Center(), {740, 1260}), 0.01f);
}

} // namespace
} // namespace wenla
