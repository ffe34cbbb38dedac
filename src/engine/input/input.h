/// This frame's touches, mouse and keys. Positions are screen pixels, y up from the bottom left.
#pragma once

#include "engine/core/geometry.h"
#include "engine/input/key.h"

#include <string>
#include <vector>

namespace wenla {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    /// The movement since the last frame.
    Vec2 delta;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// A button or key as one frame sees it. It is held from the frame of its press until, but not in, the
/// frame of its release.
struct ButtonState {
    bool pressed = false;
    bool held = false;
    bool released = false;
};

/// The mouse itself, which no finger moves.
struct MouseState {
    Vec2 position;
    ButtonState button;
    float wheel = 0;
    /// The mouse was used more recently than any finger, so the player sees a cursor.
    bool inUse = false;
};

/// One step of writing: characters typed, or else an editing key (repeats included).
struct Keystroke {
    std::string typed;
    Key key = Key::Space;
};

class Input {
public:
    /// Oldest first. A touch is listed for the last time in the frame in which it ends.
    static const std::vector<Touch>& Touches();

    /// The mouse position and its primary button. The first finger down works them too.
    static Vec2 MousePosition();
    static bool MousePressed();
    static bool MouseHeld();
    static bool MouseReleased();

    static bool KeyPressed(Key key);
    static bool KeyHeld(Key key);

    /// For code that follows fingers through `Touches` and must not see them twice.
    static const MouseState& RealMouse();
    static const std::vector<Keystroke>& Keystrokes();

    /// Takes this frame's events from the `InputQueue`. The engine calls it.
    static void BeginFrame();
};

} // namespace wenla
