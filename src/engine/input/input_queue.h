/// Where a host reports what the player did. The game reads it, a frame at a time, through `Input`.
#pragma once

#include "engine/core/geometry.h"
#include "engine/input/key.h"

#include <string_view>

namespace wenla {

/// Positions are screen pixels, y up from the bottom left. Report a finger only as a touch and the mouse
/// only as the mouse. Events keep their order, and those that a frame cannot show together (a press and its
/// release) wait for the next one.
class InputQueue {
public:
    static void TouchBegan(int finger, Vec2 position);
    static void TouchMoved(int finger, Vec2 position);
    static void TouchEnded(int finger, Vec2 position);
    static void TouchCanceled(int finger);

    /// Only the primary button is reported.
    static void MousePressed(Vec2 position);
    static void MouseMoved(Vec2 position);
    static void MouseReleased(Vec2 position);
    /// Positive away from the player.
    static void WheelTurned(float notches);

    /// Report the keyboard's automatic repeats as further presses.
    static void KeyPressed(Key key);
    static void KeyReleased(Key key);
    static void TextTyped(std::string_view utf8);

    /// For a window that loses the focus and will never hear the releases.
    static void ReleaseEverything();

    /// False while events wait for a frame.
    static bool IsEmpty();
};

} // namespace wenla
