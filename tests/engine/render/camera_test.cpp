/*
 * Loads small scenes from text and checks what a camera shows: how its view fits the shape of the
 * screen, which camera counts as the main one, and in which order cameras and overlay canvases are
 * drawn. The first two are asked of the camera directly. Draw order is read from the quads of the
 * finished frame, with objects placed so that the right order also runs from left to right.
 */
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/render/pipeline/placed_quad.h"
#include "engine/render/rendering.h"
#include "support/engine_test.h"

#include <algorithm>

namespace wenla {
namespace {

using CameraTest = EngineTest;

constexpr float kClose = 1e-3f;

TEST_F(CameraTest, KeepsTheWholeFrameInViewOnAnyScreen) {
    LoadObjects("[{name: Eye, at: [3, -2], Camera: {}}]");
    Camera& camera = *Camera::Main();
    const struct {
        int width;
        int height;
        // At least 5.4 by 9.6 stays visible. The second screen is wider, so its height holds and
        // the width grows to 9.6 * 1536 / 2048 = 7.2; the third is narrower, so the height grows
        // to 5.4 * 2100 / 900 = 12.6.
        Vec2 halfView;
    } screens[] = {{540, 960, {5.4f, 9.6f}}, {1536, 2048, {7.2f, 9.6f}}, {900, 2100, {5.4f, 12.6f}}};
    for (const auto& screen : screens) {
        Screen::SetSize(screen.width, screen.height);
        // Undoes the SetHalfViewHeight of the pass before.
        camera.size = Camera::kDefaultSize;
        const Vec2 corner = camera.Position() + screen.halfView;
        EXPECT_LT(Distance(camera.View().max, corner), kClose);
        EXPECT_LT(Distance(camera.ScreenToWorld(Screen::Size()), corner), kClose);
        EXPECT_LT(Distance(camera.WorldToViewport(corner), {1, 1}), kClose);

        // This must hold on the narrow screen too, where the default height follows from the
        // width.
        camera.SetHalfViewHeight(4);
        EXPECT_NEAR(camera.HalfView().y, 4, kClose);
    }

    camera.Owner().SetRotation(30);
    EXPECT_LT(Distance(camera.ScreenToWorld(camera.WorldToScreen({1, 2})), {1, 2}), kClose);
}

TEST_F(CameraTest, MainIsTheFirstRunningScreenCameraMarkedSo) {
    // The two lowest depths are ruled out, Picture by drawing into a picture and Helper by its
    // mark. Of the rest, Early wins by its lower depth although it is listed last.
    LoadObjects(R"(
- {name: Picture, Camera: {depth: -3, pictureSize: [8, 8]}}
- {name: Helper, Camera: {depth: -2, main: false}}
- {name: Late, Camera: {depth: 1}}
- {name: Early, Camera: {}})");
    EXPECT_EQ(Camera::Main()->Name(), "Early");
    Named("Early").SetActive(false);
    EXPECT_EQ(Camera::Main()->Name(), "Late");
    Named("Late").DestroyNow();
    // Picture and Helper still run, but neither may stand in, so there is no main camera.
    EXPECT_FALSE(Camera::Main());
}

// A scene played over another: its stage over the other's interface, and its own interface over both.
TEST_F(CameraTest, OneAmongTheOverlaysDrawsOverThoseOfALowerOrderOnly) {
    LoadObjects(R"(
- {name: Room, Camera: {layers: Default}}
- {name: Floor, at: [-3, 0], Canvas: {mode: World}, UiRect: {size: 1}, UiImage: {}}
- {name: Panels, Canvas: {}, children: [{name: Panel, at: [-100, 0], UiRect: {size: 50}, UiImage: {}}]}
- {name: Stage, Camera: {depth: -5, layers: UI, main: false, amongOverlays: 500}}
- {name: Actor, at: [1, 0], layer: UI, Canvas: {mode: World}, UiRect: {size: 1}, UiImage: {}}
- {name: Words, Canvas: {order: 500}, children: [{name: Box, at: [300, 0], UiRect: {size: 50}, UiImage: {}}]})");
    const auto drawnFromLeft = [] {
        std::vector<float> centres;
        for (const PlacedQuad& quad : Rendering::Frame().Quads()) {
            centres.push_back(BoundsOf(quad).Center().x);
        }
        // The count is needed as well, since a missing quad would leave the others sorted.
        return centres.size() == 4 && std::is_sorted(centres.begin(), centres.end());
    };
    EXPECT_TRUE(drawnFromLeft());

    // Without the place among them, its stage is under every overlay, whatever its depth.
    On<Camera>("Stage").amongOverlays.reset();
    // Moves the actor between the floor and the panel, its new place in the expected order.
    Named("Actor").SetPosition({-1.5f, 0});
    On<Camera>("Stage").depth = 5;
    EXPECT_TRUE(drawnFromLeft());
}

} // namespace
} // namespace wenla
