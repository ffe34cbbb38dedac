/*
 * Checks how queued touches, mouse events and keys are dealt out to frames. The tests fill the
 * queue, and the fixture steps until it is empty and writes each frame down as one word, so an
 * expected string shows both the order of events and where a frame ends.
 */
#include "engine/core/format.h"
#include "engine/input/input.h"
#include "engine/input/input_queue.h"
#include "support/engine_test.h"

namespace wenla {
namespace {

class InputTest : public EngineTest {
protected:
    /// One word for each frame, until the queue is empty: the touches, then the mouse as game code sees it.
    std::string Frames() {
        std::vector<std::string> frames;
        // Steps at least once, so a call on an empty queue still shows a resting frame.
        do {
            Step();
            std::string frame;
            for (const Touch& touch : Input::Touches()) {
                frame += Format("{}{}", touch.finger, std::string(1, "BMSEC"[static_cast<int>(touch.phase)]));
            }
            const char* button = Input::MousePressed() ? "down" : Input::MouseReleased() ? "up" : "";
            frames.push_back(Format("{}{}@{}", frame, button, Input::MousePosition().x));
        } while (!InputQueue::IsEmpty());
        return Join(frames, " ");
    }
};

TEST_F(InputTest, AGestureThatArrivesAtOnceIsSpreadOverFrames) {
    InputQueue::TouchBegan(7, {10, 0});
    InputQueue::TouchMoved(7, {20, 0});
    InputQueue::TouchMoved(7, {30, 0});
    InputQueue::TouchEnded(7, {30, 0});
    InputQueue::TouchBegan(7, {50, 0});
    InputQueue::TouchCanceled(7);
    // The two moves share a frame, at the later place 30, but the press, the movement after it and
    // the release each get their own, so polling code sees them all.
    EXPECT_EQ(Frames(), "7Bdown@10 7M@30 7Eup@30 7Bdown@50 7Cup@50");
    EXPECT_FALSE(Input::RealMouse().button.released);

    InputQueue::MouseMoved({5, 0});
    InputQueue::MousePressed({10, 0});
    InputQueue::MouseMoved({20, 0});
    InputQueue::MouseReleased({20, 0});
    InputQueue::MousePressed({20, 0});
    EXPECT_EQ(Frames(), "down@10 @20 up@20 down@20");
}

TEST_F(InputTest, OnlyTheFirstFingerWorksTheMouse) {
    InputQueue::TouchBegan(1, {10, 0});
    InputQueue::TouchBegan(2, {500, 0});
    InputQueue::TouchMoved(2, {510, 0});
    EXPECT_EQ(Frames(), "1B2Bdown@10 1S2M@10");
    InputQueue::TouchEnded(1, {10, 0});
    EXPECT_EQ(Frames(), "1E2Sup@10");
    // The finger left over does not take up the mouse, which stays at 10.
    EXPECT_EQ(Frames(), "2S@10");
}

TEST_F(InputTest, LosingTheFocusReleasesEverythingOnce) {
    InputQueue::TouchBegan(1, {10, 0});
    InputQueue::KeyPressed(Key::Z);
    InputQueue::ReleaseEverything();
    // This finger was already let go, so its own end must add no second up.
    InputQueue::TouchEnded(1, {10, 0});
    EXPECT_EQ(Frames(), "1Bdown@10 1Cup@10 @10");
    EXPECT_FALSE(Input::KeyHeld(Key::Z));
}

TEST_F(InputTest, ARepeatingKeyIsPressedOnceButKeepsWriting) {
    InputQueue::KeyPressed(*KeyNamed("backspace"));
    // No release lies between the two presses, as when a key is held down. The repeat falls into
    // the second frame, where it writes a keystroke but is no new press.
    InputQueue::KeyPressed(Key::Backspace);
    Step();
    EXPECT_TRUE(Input::KeyPressed(Key::Backspace));
    Step();
    EXPECT_FALSE(Input::KeyPressed(Key::Backspace));
    EXPECT_TRUE(Input::KeyHeld(Key::Backspace));
    EXPECT_EQ(Input::Keystrokes().size(), 1u);
}

} // namespace
} // namespace wenla
