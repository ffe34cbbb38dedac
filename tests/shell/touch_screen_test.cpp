/*
 * Sends the same gestures first by finger and then by mouse, and compares the events TouchScreen
 * reports. Four listeners append a word each to one string, so both the kind and the order of
 * events count, down to the trailing space.
 */
#include "engine/input/input_queue.h"
#include "shell/input/touch_screen.h"
#include "shell/shell_test.h"

namespace wenla {

namespace {

constexpr Vec2 kScene{100, 100};
constexpr Vec2 kElsewhere{100, 400};
constexpr Vec2 kButton{540, 960};
// The zone is set up like Button but for its name and place, yet a press there is reported as in
// the open scene, while one on Button is not.
constexpr Vec2 kDragZone{540, 1360};

// byFinger and byMouse hold the words expected, in order. Ten pixels of movement still make a tap,
// and eleven a drag.
struct Gesture {
    const char* name;
    Vec2 from;
    Vec2 to;
    const char* byFinger;
    const char* byMouse;
};

// Each is a press, a move, a frame at rest and a release.
constexpr Gesture kGestures[] = {
    {"within the tolerance", kScene, kScene + Vec2{10, 0}, "down up tap ", "down up tap "},
    {"just beyond it", kScene, kScene + Vec2{11, 0}, "down drag up drag ", "down drag drag up drag "},
    {"on a button", kButton, kButton, "", ""},
    {"off a button", kButton, kElsewhere, "up tap ", "drag drag up drag "},
    {"onto a button", kScene, kButton, "down drag drag ", "down "},
    {"through a drag zone", kDragZone, kDragZone, "down up tap ", "down up tap "},
};

using TouchScreenTest = ShellTest;

TEST_F(TouchScreenTest, FingerAndMouseEachReportTheirOwnEvents) {
    LoadObjects(R"(
- {name: Input, TouchScreen: {}}
- name: Interface
  layer: UI
  Canvas: {}
  children:
    - {name: Button, UiRect: {size: 200}, UiImage: {}}
    - {name: DragZone, at: [0, 400], UiRect: {size: 200}, UiImage: {}})");
    std::string heard;
    TouchScreen& screen = *TouchScreen::Instance;
    screen.OnTouchDownEvent.Add(screen, [&] { heard += "down "; });
    screen.OnDragEvent.Add(screen, [&] { heard += "drag "; });
    screen.OnTouchUpEvent.Add(screen, [&] { heard += "up "; });
    screen.OnTapEvent.Add(screen, [&] { heard += "tap "; });

    for (const Gesture& gesture : kGestures) {
        SCOPED_TRACE(gesture.name);
        InputQueue::TouchBegan(0, gesture.from);
        Step();
        InputQueue::TouchMoved(0, gesture.to);
        Step(2);
        InputQueue::TouchEnded(0, gesture.to);
        Step(2);
        // exchange empties the string as it reads it, so the mouse starts from nothing.
        EXPECT_EQ(std::exchange(heard, ""), gesture.byFinger);

        InputQueue::MousePressed(gesture.from);
        Step();
        InputQueue::MouseMoved(gesture.to);
        // One frame takes the move and the next stands still. Just beyond the tolerance the mouse
        // reports a drag in both, the finger in one.
        Step(2);
        InputQueue::MouseReleased(gesture.to);
        Step(2);
        EXPECT_EQ(std::exchange(heard, ""), gesture.byMouse);
    }
}

} // namespace

} // namespace wenla
