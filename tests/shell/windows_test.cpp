#include "engine/ui/pointer/raycast.h"
#include "shell/shell_test.h"
#include "shell/windows/yes_no_pop_up.h"

namespace wenla {

namespace {

class WindowsTest : public ShellTest {
protected:
    WindowsTest() {
        LoadObjects(R"(
- name: Interface
  layer: UI
  Canvas: {}
  children:
    - name: Window
      active: false
      YesNoPopUp: {}
      children: [{name: DimScreen}, {name: Panel, scale: 2}])");
    }

    static YesNoPopUp& Window() { return On<YesNoPopUp>("Window"); }
    static bool BlocksPresses() { return !Raycast({10, 10}).empty(); }
};

TEST_F(WindowsTest, ItGrowsBackToTheAuthoredScaleAndBlocksPressesOnlyWhileShown) {
    for (int round = 0; round < 2; ++round) {
        int ends = 0;
        Window().ShowWindow(true, nullptr, true, [&] { ++ends; });
        EXPECT_EQ(Named("Panel").LocalScale(), Vec2{});
        EXPECT_EQ(Named("DimScreen").LocalScale(), Vec2::All(1));
        RunFor(0.35f);
        EXPECT_EQ(Named("Panel").LocalScale(), Vec2::All(2));
        EXPECT_TRUE(BlocksPresses());

        Window().ShowWindow(false, [&] { ++ends; });
        RunFor(0.35f);
        EXPECT_FALSE(Named("Window").IsActive());
        EXPECT_EQ(ends, 2);
    }
}

TEST_F(WindowsTest, HidingOnlyAPartLeavesTheWindowActiveButOutOfTheWay) {
    Window().ShowWindow(true, Named("Panel"));
    RunFor(0.35f);
    Window().ShowWindow(false, Named("Panel"), false);
    RunFor(0.35f);
    EXPECT_TRUE(Named("Window").IsActive());
    EXPECT_FALSE(Named("Panel").IsActive());
    EXPECT_FALSE(BlocksPresses());
}

TEST_F(WindowsTest, AWindowDestroyedWhileItMovesNeverCallsBack) {
    Window().ShowWindow(true, [] { ADD_FAILURE(); });
    Named("Window").Destroy();
    RunFor(1);
}

TEST_F(WindowsTest, OnlyTheLatestActionsAnswer) {
    std::string answers;
    Window().SetAction([&] { answers += "old yes "; }, [&] { answers += "old no "; });
    Window().Show([&] { answers += "agreed"; });
    Window().PressNoButton();
    Window().PressYesButton();
    EXPECT_EQ(answers, "agreed");
}

} // namespace

} // namespace wenla
