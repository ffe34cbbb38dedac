/*
 * Runs the boot and its logo brush over simulated frames. The boot tests load a SceneLoader from
 * YAML, let time pass and judge it by the scene reached and the lines logged. The brush tests
 * build a mask and a DrawingTool in code, hand the brush a path and count its finish callback in a
 * fixture field.
 */
#include "engine/animation/animator.h"
#include "engine/device/recording_platform.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/texture.h"
#include "engine/types/type_table.h"
#include "minigames/tasks/masks/erasing_mask.h"
#include "shell/boot/drawing_tool.h"
#include "shell/boot/scene_loader.h"
#include "shell/shell_test.h"

namespace wenla {

namespace {

using BootTest = ShellTest;

TEST_F(BootTest, AFailedStepShowsTheErrorAndTheBootGoesOnOnceItIsDismissed) {
    store.AddYaml("menu.scene.yaml", "{address: Menu, objects: [{name: Heroine}]}");
    LoadObjects(R"(
- {name: Boot, SceneLoader: {scene: Menu, errorWindow: Error}}
- {name: Error, active: false})");
    // Lost names nothing in the store, so its step fails. The boot then waits at the error window
    // until that is inactive, and only afterwards logs the status and reaches Menu.
    On<SceneLoader>("Boot").controllers.push_back({"Lost"});

    RunFor(3);
    EXPECT_EQ(log.TakeErrors("The boot failed"), 1);
    ASSERT_TRUE(Named("Error").IsActive());

    Named("Error").SetActive(false);
    RunFor(0.2f);
    EXPECT_EQ(log.Count("Controller Lost loaded with status: Failed"), 1);
    EXPECT_EQ(World::SceneName(), "Menu");
}

TEST_F(BootTest, TheDownloadManagerIsUnannouncedAndADesktopOfflineDoesNotWaitForFirstDownloads) {
    RecordingPlatform::Current().facts.online = false;
    RecordingPlatform::Current().facts.contentUrl = "http://127.0.0.1:9";
    store.AddYaml("menu.scene.yaml", "{address: Menu, objects: [{name: Heroine}]}");
    store.AddYaml("controllers.yaml", R"(
Downloads: {}
Sound: {}
Story: {})");
    LoadObjects(R"(
- name: Boot
  SceneLoader:
    scene: Menu
    downloadManager: controllers#Downloads
    controllers: [controllers#Sound, controllers#Story]
    firstDownloads: [Unheard]
    errorWindow: Error
- {name: Error, active: false})");

    // Unheard is a first download that cannot arrive offline; a boot that waited for it would not
    // be in Menu after 1.5 s.
    RunFor(1.5f);
    EXPECT_EQ(World::SceneName(), "Menu");
    // Sound and Story write one line each. Downloads, given through downloadManager, writes none,
    // so the total is 2 and not 3.
    EXPECT_EQ(log.Count("Controller"), 2);
    EXPECT_EQ(log.Count("Controller Downloads"), 0);
}

class BrushTest : public ShellTest {
protected:
    ErasingMask& MakeMask() {
        SceneObject& object = World::Create("Cover");
        const Ref<SpriteMask> sprite = object.Add<SpriteMask>();
        sprite->sprite = Sprite::Create(Texture::Create(Bitmap(20, 20, {255, 255, 255, 255})), {0, 0});
        ErasingMask& mask = object.Add<ErasingMask>();
        mask.maskSprite = sprite;
        return mask;
    }
    /// A tenth of a unit a frame.
    DrawingTool& MakeBrush() {
        SceneObject& object = World::Create("Brush");
        DrawingTool& brush = object.Add<DrawingTool>();
        brush.animator = object.Add<Animator>();
        brush.speed = 6;
        return brush;
    }
    static Ref<SceneObject> Point(Vec2 at) {
        SceneObject& point = World::Create("Point");
        point.SetPosition(at);
        return point;
    }

    int finished = 0;
};

TEST_F(BrushTest, ItMovesToOnePointAtATimeAndGoesWhereThatPointIsNow) {
    ErasingMask& mask = MakeMask();
    DrawingTool& brush = MakeBrush();
    const Ref<SceneObject> near = Point({0.15f, 0});
    const Ref<SceneObject> next = Point({0.15f, 0.05f});
    brush.Draw(mask, {near, next}, {brush, [this] { ++finished; }});

    // At speed 6 and 60 frames a second a step covers 0.1. The second frame needs only 0.05 to
    // reach near, and the 0.05 left over is not spent on the way to next.
    Step();
    EXPECT_FLOAT_EQ(brush.Position().x, 0.1f);
    Step();
    EXPECT_EQ(brush.Position(), near->Position()) << "reaching a point ends its move for that frame";
    // Moved after Draw has taken the path, so the brush must read the object's position as it
    // goes. The new distance, 0.08, still fits in one step.
    next->SetPosition({0.15f, 0.08f});
    Step();
    EXPECT_EQ(brush.Position(), next->Position());
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(mask.maskSprite->IsEnabled()) << "the logo is revealed whole";
}

TEST_F(BrushTest, AnEmptyPathFinishesOnTheFirstFrame) {
    ErasingMask& mask = MakeMask();
    DrawingTool& brush = MakeBrush();
    // With no point to reach the brush stays where it is, yet the mask is still switched off and
    // the callback still comes, so whoever waits for it can go on.
    brush.Draw(mask, {}, {brush, [this] { ++finished; }});
    Step();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(mask.maskSprite->IsEnabled());
    EXPECT_EQ(brush.Position(), Vec2());
}

} // namespace

} // namespace wenla
