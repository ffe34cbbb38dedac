/*
 * Starts a cheat tool from YAML templates and operates it by simulated touches and button clicks.
 * Each test prepares the device if it needs to, calls Start with the access rules as JSON, and
 * then checks whether the tool is enabled and which panels exist. The stored switch and the device
 * id must be set before Start, because the tool is already running when Start returns.
 */
#include "engine/assets/assets.h"
#include "engine/device/device.h"
#include "engine/device/recording_platform.h"
#include "engine/input/input_queue.h"
#include "engine/scene/container.h"
#include "engine/scene/world.h"
#include "engine/types/type_registry.h"
#include "engine/types/type_table.h"
#include "frame/cheats/base_cheat_panel.h"
#include "frame/cheats/cheat_service.h"
#include "frame/frame_types.h"
#include "support/engine_test.h"

namespace wenla {
namespace {

class CheatServiceTest : public EngineTest {
protected:
    /// `access` is the configuration's JSON.
    CheatService& Start(std::string_view access) {
        RegisterFrameTypes(TypeRegistry::Instance());
        // Doubled braces become single ones in Format. The access text lands between single quotes
        // in the YAML, so it must not contain one itself. Late stands before Early but has the
        // higher order, which lets a test tell sorting by order from sorting by position.
        store.AddYaml("tool.yaml", Format(R"(
Access: {{asset: TextAsset, address: AppConfig/DeveloperAccess, text: '{}'}}
Late: {{asset: CheatToolList, address: CheatPanels/A, order: 2, cheatToolList: [Missing]}}
Early: {{asset: CheatToolList, address: CheatPanels/B, order: 1, cheatToolList: [Clock]}}
Clock: {{address: CheatPanels/Clock, active: false, BaseCheatPanel: {{}}}}
Tool:
  CheatService: {{canvas: Overlay, toolBar: Bar, btnCheatToolReference: Reference, cheatPanelsParent: Panels}}
  KonamiCodeCatcher: {{}}
  children:
    - name: Overlay
      children:
        - {{name: Panels}}
        - {{name: Bar, children: [{{name: Reference, UiText: {{}}, BtnCheatTool: {{label: .}}}}]}}
)",
                                          access));
        Container::Project().Bind<CheatService>().FromTemplate(*Assets::Load<CheatService>("tool#Tool"));
        CheatService& tool = Container::Project().Resolve<CheatService>();
        Step();
        return tool;
    }

    // Touches down at (500, 900) and lifts at that point plus the offset, with no move reported in
    // between. A zero offset makes a tap.
    void Stroke(Vec2 by, int times) {
        const Vec2 from{500, 900};
        for (int stroke = 0; stroke < times; ++stroke) {
            InputQueue::TouchBegan(0, from);
            Step();
            InputQueue::TouchEnded(0, from + by);
            Step(2);
        }
    }

    void RememberOn(std::string deviceId) {
        RecordingPlatform::Current().facts.id = std::move(deviceId);
        Device::Settings().SetInt(CheatService::CHEAT_SERVICE_PREFS_KEY, 1);
    }
};

TEST_F(CheatServiceTest, ATrustedDeviceRemembersTheSwitchAndOpensOnePanelAtATime) {
    RememberOn("mine");
    CheatService& tool = Start(R"({"DevicesIds":["mine"]})");
    EXPECT_TRUE(tool.IsEnabled());
    // Child 0 is the Reference button that the others are copied from, so the tools begin at 1:
    // Clock with order 1, then Missing with order 2.
    EXPECT_EQ(tool.toolBar->Child(1).Name(), "Clock");
    EXPECT_EQ(tool.toolBar->Child(2).Name(), "Missing");

    tool.CheatToolClick("Clock");
    tool.CheatToolClick("Clock");
    Step();
    EXPECT_EQ(World::FindAll<BaseCheatPanel>().size(), 1u);
    // Missing has a button but no panel in the templates. Clicking it still closes the open Clock
    // panel.
    tool.CheatToolClick("Missing");
    Step();
    EXPECT_FALSE(World::Find<BaseCheatPanel>());
}

TEST_F(CheatServiceTest, WithNothingConfiguredNothingOpensIt) {
    RememberOn("");
    CheatService& tool = Start(R"({"DevicesIds":[""],"SwypeCode":[]})");
    Stroke({}, 11);
    EXPECT_FALSE(tool.IsEnabled());
    // RememberOn stored 1, so the refusal also resets the switch and does not merely ignore it.
    EXPECT_EQ(Device::Settings().GetInt(CheatService::CHEAT_SERVICE_PREFS_KEY), 0);
}

TEST_F(CheatServiceTest, TheLastTenStrokesAreTheCode) {
    CheatService& tool =
        Start(R"({"SwypeCode":["Up","Up","Up","Up","Left","Left","Left","Down","Down","Tap"]})");
    Stroke({0, 500}, 5);
    // The code needs three Left strokes from these, so 450 to the left with 500 down has to be
    // read as Left although the vertical part is longer.
    Stroke({-450, -500}, 3);
    Stroke({300, 300}, 1); // Too slanted to count.
    Stroke({0, -500}, 2);
    EXPECT_FALSE(tool.IsEnabled());
    // The eleventh stroke that counts: 5 up, 3 left, 2 down and this one. The first Up drops out,
    // which leaves the ten of the code. So short a movement is a tap even though it is diagonal.
    Stroke({20, 20}, 1);
    EXPECT_TRUE(tool.IsEnabled());
}

} // namespace
} // namespace wenla
