#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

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
        Vec2 halfView;
    } screens[] = {{540, 960, {5.4f, 9.6f}}, {1536, 2048, {7.2f, 9.6f}}, {900, 2100, {5.4f, 12.6f}}};
    for (const auto& screen : screens) {
        Screen::SetSize(screen.width, screen.height);
        camera.size = Camera::kDefaultSize;
        const Vec2 corner = camera.Position() + screen.halfView;
        EXPECT_LT(Distance(camera.View().max, corner), kClose);
        EXPECT_LT(Distance(camera.ScreenToWorld(Screen::Size()), corner), kClose);
        EXPECT_LT(Distance(camera.WorldToViewport(corner), {1, 1}), kClose);

        camera.SetHalfViewHeight(4);
        EXPECT_NEAR(camera.HalfView().y, 4, kClose);
    }

    camera.Owner().SetRotation(30);
    EXPECT_LT(Distance(camera.ScreenToWorld(camera.WorldToScreen({1, 2})), {1, 2}), kClose);
}

TEST_F(CameraTest, MainIsTheFirstRunningScreenCameraMarkedSo) {
    LoadObjects(R"(
- {name: Picture, Camera: {depth: -3, pictureSize: [8, 8]}}
- {name: Helper, Camera: {depth: -2, main: false}}
- {name: Late, Camera: {depth: 1}}
- {name: Early, Camera: {}})");
    EXPECT_EQ(Camera::Main()->Name(), "Early");
    Named("Early").SetActive(false);
    EXPECT_EQ(Camera::Main()->Name(), "Late");
    Named("Late").DestroyNow();
    EXPECT_FALSE(Camera::Main());
}

} // namespace
} // namespace wenla
