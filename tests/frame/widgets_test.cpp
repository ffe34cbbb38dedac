/*
 * Loads small scenes from YAML and checks coin streams, objects that follow the screen, and fades.
 * Tests advance time with Step or RunFor and then read positions, alphas and the order of
 * callbacks, which are often collected as letters in a string. The behaviour at the edges matters
 * most here: coins in the first frame, a second play, very short fades and sprites that vanish
 * midway.
 */
#include "engine/input/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/type_registry.h"
#include "frame/coins/coins_stream.h"
#include "frame/coins/general_coins_stream.h"
#include "frame/frame_types.h"
#include "frame/util/string_xts.h"
#include "frame/util/tween_xts.h"
#include "frame/util/tween_xts_vexa.h"
#include "frame/widgets/screen_followers.h"
#include "support/engine_test.h"

namespace wenla {
namespace {

class WidgetsTest : public EngineTest {
protected:
    // The YAML in the tests names frame components, so their types must be registered before the
    // first LoadObjects.
    WidgetsTest() { RegisterFrameTypes(TypeRegistry::Instance()); }
};

TEST_F(WidgetsTest, CoinsAreCountedOneByOneAndThenAllTogether) {
    LoadObjects("[{name: Stream, CoinsStream: {}, children: [{name: Coin, each: 5, Coin: {innerCoin: Face}, "
                "children: [{name: Face}]}]}]");
    std::string calls;
    On<Zuno_common::Vexa::Mechanics::Coin::CoinsStream>("Stream").Play(
        Vec2{}, {3, 4}, [&] { calls += '!'; }, [&] { calls += 'o'; });
    // The first coin lands after 1.75 seconds and the fifth before 2.45. The closing callback is
    // still missing then and follows by 2.8, so it is a step of its own after the last landing.
    RunFor(1.75f);
    EXPECT_EQ(calls, "");
    RunFor(0.7f);
    EXPECT_EQ(calls, "ooooo");
    RunFor(0.35f);
    EXPECT_EQ(calls, "ooooo!");
    EXPECT_FALSE(Named("Coin").IsActive());
    EXPECT_EQ(Named("Coin").Position(), (Vec2{3, 4}));
}

// The coin gainer shows its panel and plays in one call; hidden at its start, the first coin would fly
// unseen.
TEST_F(WidgetsTest, AStreamPlayedInTheCallThatShowsItShowsItsFirstCoin) {
    LoadObjects("[{name: Panel, active: false, children: [{name: Stream, CoinsStream: {}, children: [{name: "
                "Coin, Coin: {innerCoin: Face}, children: [{name: Face}]}, {name: Second, Coin: {innerCoin: "
                "Face}, children: [{name: Face}]}]}]}]");
    Named("Panel").SetActive(true);
    // No frame has run yet, so the pool is hidden by the activation itself.
    EXPECT_FALSE(Named("Second").IsActive()) << "the pool is hidden before it flies";
    On<Zuno_common::Vexa::Mechanics::Coin::CoinsStream>("Stream").Play(Vec2{}, {3, 4}, {}, {});
    Step();
    EXPECT_TRUE(Named("Coin").IsActive());
    // The coins leave one after another: one frame sends off the first while the second still
    // waits.
    EXPECT_FALSE(Named("Second").IsActive());
}

TEST_F(WidgetsTest, TheGeneralStreamRefusesASecondPlay) {
    LoadObjects("[{name: Stream, GeneralCoinsStream: {coinsPool: [Coin]}, children: [{name: Coin, "
                "GeneralCoin: {innerCoin: Face}, children: [{name: Face}]}]}]");
    auto& stream = On<Zuno_common::General::Mechanics::Coin::CoinsStream>("Stream");
    std::string calls;
    stream.Play(
        {}, {3, 4}, [&] { calls += '!'; }, [&] { calls += 'o'; }, 0.5f);
    // Refused because the first play is still running, but its completion callback is called at
    // once, hence the "?" in front. A caller waiting for it does not hang, and the running stream
    // goes on undisturbed.
    stream.Play({}, {}, [&] { calls += '?'; });
    RunFor(1);
    EXPECT_EQ(calls, "?o!");
    EXPECT_FALSE(stream.IsStreaming());
}

TEST_F(WidgetsTest, WorldObjectsFollowTheScreen) {
    LoadObjects(R"(
- {name: Camera, Camera: {size: 5}, children: [{name: Pin, WorldCameraAnchor: {anchorId: BottomRight, camera: ..}}]}
- {name: Sky, WorldSpriteFullScreen: {spriteSize: [1300, 10]}}
)");
    Screen::SetSize(2000, 1000);
    Step();
    // The camera's size is half its height. At 2000 by 1000 the view is twice as wide as high, so
    // half the width is 5 * 2 = 10 and the bottom right corner lies at (10, -5).
    EXPECT_EQ(Named("Pin").LocalPosition(), (Vec2{10, -5}));
    EXPECT_FLOAT_EQ(Named("Sky").LocalScale().y, 2);
    // The anchor is read again while running, so a change takes effect with the next step.
    On<WorldCameraAnchor>("Pin").anchorId = AnchorId::TopCenter;
    Step();
    EXPECT_EQ(Named("Pin").LocalPosition(), (Vec2{0, 5}));
}

TEST_F(WidgetsTest, AnInstantFadeSkipsItsCallback) {
    LoadObjects("[{name: Dot, SpriteRenderer: {color: red}}]");
    auto& dot = On<SpriteRenderer>("Dot");
    int completed = 0;
    // So short a fade sets the alpha within the call and drops the callback. The one of 0.002
    // seconds below runs as a real tween, which is why the count ends at 1.
    TweenXts::SetAlpha(dot, 0.5f, 0.001f, [&] { ++completed; });
    EXPECT_EQ(dot.Alpha(), 0.5f);
    TweenXts::SetAlpha(dot, 0, 0.002f, [&] { ++completed; });
    Step(2);
    EXPECT_EQ(completed, 1);
    // Channels are limited to the range 0 to 1 before conversion: 1.5 gives FF, 0.5 gives 80 and
    // -1 gives 00. The alpha is left out.
    EXPECT_EQ(StringXts::Color("OK", {1.5f, 0.5f, -1, 0}), "<color=#FF8000>OK</color>");
}

TEST_F(WidgetsTest, AFadeKeepsTheColourOfItsCallOverAChangeMadeMeanwhile) {
    LoadObjects("[{name: Dot, SpriteRenderer: {color: red}}]");
    auto& dot = On<SpriteRenderer>("Dot");
    const Color red = dot.GetColor();
    TweenXts::SetAlpha(dot, 0, 1);
    dot.SetColor(Color{0, 0, 1, 1});
    RunFor(0.5f);
    // Alpha is evened out before comparing, since it is halfway down by now. The blue set after
    // the call is gone because the fade writes the whole colour it took at its start.
    EXPECT_EQ(dot.GetColor().WithAlpha(1), red);
    EXPECT_NEAR(dot.Alpha(), 0.5f, 0.02f);
}

TEST_F(WidgetsTest, AFadeOfAllTheSpritesLivesAsLongAsTheLastOfThem) {
    for (const char* leaving : {"First", "Last"}) {
        LoadObjects(R"([{name: Glass, children: [
            {name: First, SpriteRenderer: {}},
            {name: Hidden, active: false, SpriteRenderer: {}},
            {name: Last, SpriteRenderer: {}}]}])");
        int completed = 0;
        TweenXtsVexa::DOChangeAlphas(Named("Glass"), 0, 1, 1, [&] { ++completed; });
        EXPECT_EQ(On<SpriteRenderer>("Last").Alpha(), 0) << leaving;
        // The callback hangs on the last active sprite. Destroying First leaves it in place, while
        // destroying Last takes it away and the count stays 0.
        Named(leaving).Destroy();
        RunFor(2);
        EXPECT_EQ(completed, leaving == std::string_view("First") ? 1 : 0) << leaving;
        EXPECT_EQ(On<SpriteRenderer>("Hidden").Alpha(), 1) << "an inactive sprite is left as it is";
    }
}

} // namespace
} // namespace wenla
