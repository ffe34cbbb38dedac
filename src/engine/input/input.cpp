/*
 * Turns the events that a host posts into a steady picture of input for each frame. InputQueue
 * only appends to a queue; Input::BeginFrame clears the marks of the last frame and then applies
 * events from the front until one would hide something already shown. That event and all behind it
 * wait, so order is kept. The same state holds the touches, the real mouse, the keys and a merged
 * pointer that either the mouse or one leading finger works. All of it is per-run state.
 */
#include "engine/input/input.h"

#include "engine/core/per_run.h"
#include "engine/input/input_queue.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>

namespace wenla {
namespace {

// One reported event of any kind. Only the fields that its kind uses are set; the others keep
// their defaults.
struct QueuedEvent {
    enum class Kind {
        Touch,
        MousePress,
        MouseMove,
        MouseRelease,
        Wheel,
        KeyPress,
        KeyRelease,
        Text,
        ReleaseAll
    };

    Kind kind = Kind::Touch;
    Vec2 position{};
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    float notches = 0;
    Key key = Key::Space;
    std::string text{};
};

bool Changed(const ButtonState& button) {
    return button.pressed || button.released;
}

// Marks a press or release only when the held state really changes, so a second press of something
// already held leaves no new mark.
void SetHeld(ButtonState& button, bool held) {
    if (button.held != held) {
        button.held = held;
        (held ? button.pressed : button.released) = true;
    }
}

/// Each `Apply...` returns false, having changed nothing, when its event would hide something that this
/// frame already shows.
struct InputState {
    // Events not yet shown, oldest first. They outlive a frame when Apply refuses the one at the
    // front.
    std::deque<QueuedEvent> queue;
    std::vector<Touch> touches;
    MouseState mouse;
    bool mouseMoved = false;
    std::array<ButtonState, kKeyCount> keys{};
    std::vector<Keystroke> keystrokes;

    // The mouse as game code sees it, worked by the real one or by `leadFinger`.
    Vec2 position;
    ButtonState button;
    // The finger that works the merged button, or empty when none does. While it is set, the real
    // mouse changes only its own state.
    std::optional<int> leadFinger;

    // Must run before new events are applied. Touches that ended were shown for one frame and now
    // go, while held buttons, positions and the remaining touches carry over.
    void ForgetLastFrame() {
        touches.erase(std::remove_if(touches.begin(), touches.end(), [](Touch& t) { return t.IsOver(); }),
                      touches.end());
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.delta = {};
        }
        for (ButtonState& key : keys) {
            // Naming only held resets pressed and released to false.
            key = {.held = key.held};
        }
        button = {.held = button.held};
        mouse.button = {.held = mouse.button.held};
        mouse.wheel = 0;
        mouseMoved = false;
        keystrokes.clear();
    }

    bool Apply(const QueuedEvent& event) {
        using Kind = QueuedEvent::Kind;
        switch (event.kind) {
        case Kind::Touch:
            return ApplyTouch(event);
        case Kind::MousePress:
            return ApplyMouseButton(event.position, true);
        case Kind::MouseRelease:
            return ApplyMouseButton(event.position, false);
        case Kind::MouseMove:
            return ApplyMouseMove(event.position);
        case Kind::KeyPress:
            return ApplyKey(event.key, true);
        case Kind::KeyRelease:
            return ApplyKey(event.key, false);
        case Kind::ReleaseAll:
            return ApplyReleaseAll();
        case Kind::Wheel:
            // Turns add up within a frame, so 1 and 0.5 notches show as 1.5, and the wheel never
            // makes an event wait.
            mouse.wheel += event.notches;
            break;
        case Kind::Text:
            keystrokes.push_back({.typed = event.text});
            break;
        }
        return true;
    }

    bool ApplyTouch(const QueuedEvent& event) {
        const auto touch = std::find_if(touches.begin(), touches.end(),
                                        [&](const Touch& t) { return t.finger == event.finger; });
        if (touch == touches.end()) {
            // A finger that was never seen to begin is one that `ReleaseEverything` has let go.
            return event.phase != TouchPhase::Began || BeginTouch(event);
        }
        // A finger that begins again without having ended is taken as having moved.
        const TouchPhase phase = event.phase == TouchPhase::Began ? TouchPhase::Moved : event.phase;
        const bool mergesMoves = touch->phase == TouchPhase::Moved && phase == TouchPhase::Moved;
        // A touch shows one phase a frame, and only moves can merge. An end that arrives in the
        // frame of the beginning is therefore refused and shown in the next one.
        if (touch->phase != TouchPhase::Stationary && !mergesMoves) {
            return false;
        }
        // The touch stays stationary, so that an end that follows can still be shown in this
        // frame.
        if (phase == TouchPhase::Moved && event.position == touch->position) {
            return true;
        }

        touch->phase = phase;
        // A cancel carries no real position, so the last one is kept. For the rest the delta adds
        // up: moves from x 10 to 13 and then to 18 give 8.
        if (phase != TouchPhase::Canceled) {
            touch->delta += event.position - touch->position;
            touch->position = event.position;
        }
        // An empty leadFinger equals no finger. When the leader lifts, no finger that is already
        // down takes over; only a new touch can lead.
        if (leadFinger == event.finger) {
            position = touch->position;
            if (touch->IsOver()) {
                SetHeld(button, false);
                leadFinger.reset();
            }
        }
        return true;
    }

    bool BeginTouch(const QueuedEvent& event) {
        // A press in the frame of a release would blur the two, so the new touch waits. This is
        // checked before anything changes, as Apply requires.
        if (button.released) {
            return false;
        }
        touches.push_back({event.finger, TouchPhase::Began, event.position, {}});
        mouse.inUse = false;
        // While the mouse or another finger holds the button, a new finger is listed as a touch
        // but does not lead.
        if (!button.held) {
            leadFinger = event.finger;
            position = event.position;
            SetHeld(button, true);
        }
        return true;
    }

    bool ApplyMouseButton(Vec2 at, bool held) {
        // Besides a change of either button, a drag makes the event wait: the move must be seen
        // while the button is held, before the release. A move without the button held can share
        // its frame with the press that follows.
        if (Changed(mouse.button) || Changed(button) || (mouseMoved && mouse.button.held)) {
            return false;
        }
        PlaceMouse(at);
        SetHeld(mouse.button, held);
        if (!leadFinger) {
            SetHeld(button, held);
        }
        return true;
    }

    bool ApplyMouseMove(Vec2 at) {
        // A move after a press or release waits, so that the frame of the change shows the
        // position where it happened.
        if (Changed(mouse.button) || Changed(button)) {
            return false;
        }
        // Has to be compared before PlaceMouse overwrites the old position.
        mouseMoved = mouseMoved || at != mouse.position;
        PlaceMouse(at);
        return true;
    }

    void PlaceMouse(Vec2 at) {
        mouse.position = at;
        mouse.inUse = true;
        if (!leadFinger) {
            position = at;
        }
    }

    bool ApplyKey(Key key, bool held) {
        ButtonState& state = keys[static_cast<size_t>(key)];
        // Concerns this key alone, so different keys can change in one frame while a press and
        // release of the same key take two.
        if (Changed(state)) {
            return false;
        }
        SetHeld(state, held);
        // Recorded even when the key was already held, which is how automatic repeats reach the
        // keystrokes.
        if (held) {
            keystrokes.push_back({.typed = {}, .key = key});
        }
        return true;
    }

    bool ApplyReleaseAll() {
        const auto justPressed = [](const ButtonState& state) { return state.pressed; };
        const auto changed = [](const Touch& touch) { return touch.phase != TouchPhase::Stationary; };
        // Waits until fresh presses and touch changes have had their frame. Keys released in this
        // frame do not matter, since releasing them again changes nothing.
        if (button.pressed || Changed(mouse.button) || std::any_of(keys.begin(), keys.end(), justPressed) ||
            std::any_of(touches.begin(), touches.end(), changed)) {
            return false;
        }
        for (Touch& touch : touches) {
            // Canceled touches are listed for this frame and removed by the next ForgetLastFrame.
            touch.phase = TouchPhase::Canceled;
        }
        for (ButtonState& key : keys) {
            SetHeld(key, false);
        }
        SetHeld(mouse.button, false);
        SetHeld(button, false);
        mouse.inUse = false;
        leadFinger.reset();
        return true;
    }
};

InputState& State() {
    return PerRun<InputState>();
}

void Post(QueuedEvent event) {
    State().queue.push_back(std::move(event));
}

void PostTouch(int finger, TouchPhase phase, Vec2 position) {
    Post({.kind = QueuedEvent::Kind::Touch, .position = position, .finger = finger, .phase = phase});
}

} // namespace

void InputQueue::TouchBegan(int finger, Vec2 position) {
    PostTouch(finger, TouchPhase::Began, position);
}

void InputQueue::TouchMoved(int finger, Vec2 position) {
    PostTouch(finger, TouchPhase::Moved, position);
}

void InputQueue::TouchEnded(int finger, Vec2 position) {
    PostTouch(finger, TouchPhase::Ended, position);
}

void InputQueue::TouchCanceled(int finger) {
    PostTouch(finger, TouchPhase::Canceled, {});
}

void InputQueue::MousePressed(Vec2 position) {
    Post({.kind = QueuedEvent::Kind::MousePress, .position = position});
}

void InputQueue::MouseMoved(Vec2 position) {
    Post({.kind = QueuedEvent::Kind::MouseMove, .position = position});
}

void InputQueue::MouseReleased(Vec2 position) {
    Post({.kind = QueuedEvent::Kind::MouseRelease, .position = position});
}

void InputQueue::WheelTurned(float notches) {
    Post({.kind = QueuedEvent::Kind::Wheel, .notches = notches});
}

void InputQueue::KeyPressed(Key key) {
    Post({.kind = QueuedEvent::Kind::KeyPress, .key = key});
}

void InputQueue::KeyReleased(Key key) {
    Post({.kind = QueuedEvent::Kind::KeyRelease, .key = key});
}

void InputQueue::TextTyped(std::string_view utf8) {
    // An empty text would become a keystroke with nothing typed and the default key, Space.
    if (!utf8.empty()) {
        Post({.kind = QueuedEvent::Kind::Text, .text = std::string(utf8)});
    }
}

void InputQueue::ReleaseEverything() {
    Post({.kind = QueuedEvent::Kind::ReleaseAll});
}

bool InputQueue::IsEmpty() {
    return State().queue.empty();
}

void Input::BeginFrame() {
    InputState& state = State();
    state.ForgetLastFrame();
    // Right after ForgetLastFrame nothing can refuse an event, so at least one is taken each frame
    // and the queue never stalls. Two quick taps of one finger, posted together, spread over four
    // frames: began, ended, began, ended.
    while (!state.queue.empty() && state.Apply(state.queue.front())) {
        state.queue.pop_front();
    }
}

const std::vector<Touch>& Input::Touches() {
    return State().touches;
}

Vec2 Input::MousePosition() {
    return State().position;
}

bool Input::MousePressed() {
    return State().button.pressed;
}

bool Input::MouseHeld() {
    return State().button.held;
}

bool Input::MouseReleased() {
    return State().button.released;
}

bool Input::KeyPressed(Key key) {
    return State().keys[static_cast<size_t>(key)].pressed;
}

bool Input::KeyHeld(Key key) {
    return State().keys[static_cast<size_t>(key)].held;
}

const MouseState& Input::RealMouse() {
    return State().mouse;
}

const std::vector<Keystroke>& Input::Keystrokes() {
    return State().keystrokes;
}

} // namespace wenla
