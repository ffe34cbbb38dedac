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
    On<SceneLoader>("Boot").controllers.push_back({"Lost"});

    RunFor(3);
    EXPECT_EQ(log.TakeErrors("The boot failed"), 1);
    ASSERT_TRUE(Named("Error").IsActive());

    Named("Error").SetActive(false);
    RunFor(0.2f);
    EXPECT_EQ(log.Count("Controller Lost loaded with status: Failed"), 1);
    EXPECT_EQ(World::SceneName(), "Menu");
}

} // namespace

} // namespace wenla
