/*
 * Opens and closes windows and lets time run to see how they end up: their scale, whether they
 * block presses, how they dim the screen, and which callbacks run. The windows are loaded inactive
 * from text, ShowWindow or OpenWindow sets them moving, and RunFor carries them past the end of
 * the movement before the final state is checked.
 */
#include "engine/animation/animator.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/pointer/raycast.h"
#include "shell/shell_test.h"
#include "shell/windows/world_window.h"
#include "shell/windows/yes_no_pop_up.h"

namespace wenla {

namespace {

class WindowsTest : public ShellTest {
protected:
    WindowsTest() {
        // The panel's scale of 2 tells a return to the authored scale apart from a plain 1.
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
    // The second round opens a window that has been closed before, so a scale left behind by
    // closing would show.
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
    // The false keeps the window itself active: only the panel named here is hidden.
    Window().ShowWindow(false, Named("Panel"), false);
    RunFor(0.35f);
    EXPECT_TRUE(Named("Window").IsActive());
    EXPECT_FALSE(Named("Panel").IsActive());
    EXPECT_FALSE(BlocksPresses());
}

TEST_F(WindowsTest, AWindowDestroyedWhileItMovesNeverCallsBack) {
    Window().ShowWindow(true, [] { ADD_FAILURE(); });
    // Destroyed in mid movement. RunFor(1) then goes well past the time the movement would have
    // ended, and a callback would fail the test.
    Named("Window").Destroy();
    RunFor(1);
}

TEST_F(WindowsTest, OnlyTheLatestActionsAnswer) {
    std::string answers;
    Window().SetAction([&] { answers += "old yes "; }, [&] { answers += "old no "; });
    Window().Show([&] { answers += "agreed"; });
    // Show has replaced both actions. It was given none for no, so this press adds nothing, not
    // even the old answer.
    Window().PressNoButton();
    Window().PressYesButton();
    EXPECT_EQ(answers, "agreed");
}

class StackedWindowsTest : public ShellTest {
protected:
    StackedWindowsTest() {
        LoadObjects(R"(
- name: Interface
  layer: UI
  Canvas: {}
  children:
    - name: Behind
      active: false
      YesNoPopUp: {}
      children:
        - {name: BehindScreen, UiImage: {}, WindowDimmer: {panel: ../Panel}}
        - {name: Panel}
    - name: InFront
      active: false
      YesNoPopUp: {}
      children:
        - {name: InFrontScreen, UiImage: {}, WindowDimmer: {panel: ../Panel}}
        - {name: Panel})");
    }

    // Finds the dimmer by the window's name and a suffix: Behind gives BehindScreen.
    static float DimmingOf(const std::string& window) { return On<UiImage>(window + "Screen").color.a; }
};

// A failed download's error window opens over its progress window, time after time.
TEST_F(StackedWindowsTest, TheScreenBehindTwoOpenWindowsIsDimmedOnce) {
    On<YesNoPopUp>("Behind").ShowWindow(true, nullptr, true);
    RunFor(0.35f);
    // Measured with one window open and used as the yardstick, so the test does not depend on how
    // strong the dimming is.
    const float once = DimmingOf("Behind");
    EXPECT_GT(once, 0);
    // A second round shows whether the dimming comes back in full or drifts with each opening.
    for (int round = 0; round < 2; ++round) {
        On<YesNoPopUp>("InFront").ShowWindow(true, nullptr, true);
        RunFor(0.35f);
        EXPECT_FLOAT_EQ(DimmingOf("InFront"), once);
        EXPECT_FLOAT_EQ(DimmingOf("Behind"), 0);
        On<YesNoPopUp>("InFront").ShowWindow(false);
        RunFor(0.35f);
        EXPECT_FLOAT_EQ(DimmingOf("Behind"), once);
    }
}

using WorldWindowTest = ShellTest;

// One that has never been shown has not woken and has no animator yet: a close then does nothing.
TEST_F(WorldWindowTest, ACloseBeforeItsFirstShowingDoesNothingAndOneUndoneInTimeKeepsItOpen) {
    LoadObjects(R"(
- name: Case
  active: false
  Animator: {machine: {parameters: {IsOpen: false}, states: {Still: {}}}}
  WorldWindow: {closeSpeed: 0.5})");
    WorldWindow& window = On<WorldWindow>("Case");
    window.CloseWindow();
    RunFor(1);
    EXPECT_FALSE(Named("Case").IsActive());

    window.OpenWindow();
    EXPECT_TRUE(window.openCloseAnimator->GetBool("IsOpen"));
    window.CloseWindow();
    RunFor(0.3f);
    // Opened again 0.3 s into a close that takes 0.5. The next 0.5 s carry time past the moment
    // when that close would have hidden Case, so it must have been called off.
    window.OpenWindow();
    RunFor(0.5f);
    EXPECT_TRUE(Named("Case").IsActive());
    window.CloseWindow();
    // Left alone this time, the close is over after 0.5 s.
    RunFor(0.6f);
    EXPECT_FALSE(Named("Case").IsActive());
}

} // namespace

} // namespace wenla
