/*
 * Turns the browser's touch, mouse, wheel and key events into calls on InputQueue. Each handler
 * calls `onInput` first, and calls `onGesture` only where sound may start: the end of a touch, a
 * left press, or a key press that is no browser shortcut. All of them share one Listener through a
 * raw pointer, and what they return tells the browser whether the game took the event.
 */
#include "hosts/web/web_input.h"

#include "engine/core/text_tools.h"
#include "engine/input/input_queue.h"
#include "hosts/common/game_view.h"

#include <emscripten/html5.h>

namespace wenla {
namespace {

constexpr double kPixelsPerNotch = 100;
constexpr double kLinesPerNotch = 3;

struct Listener {
    const char* canvas;
    const GameView& view;
    Callback<> onInput;
    Callback<> onGesture;

    /// The canvas fills the page, so the page's coordinates are its own.
    Vec2 ToScreen(long x, long y) const {
        // Read anew for each event, so a resized canvas needs no notice here. The view takes
        // fractions: x = 200 on a canvas 800 wide becomes 0.25.
        double width = 1;
        double height = 1;
        emscripten_get_element_css_size(canvas, &width, &height);
        return view.ToScreen(static_cast<double>(x) / width, static_cast<double>(y) / height);
    }
};

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* data) {
    const Listener& listener = *static_cast<Listener*>(data);
    listener.onInput();
    for (int index = 0; index < event->numTouches; ++index) {
        const EmscriptenTouchPoint& touch = event->touches[index];
        // The event also lists fingers that merely rest on the screen.
        if (!touch.isChanged) {
            continue;
        }
        const auto finger = static_cast<int>(touch.identifier);
        const Vec2 position = listener.ToScreen(touch.clientX, touch.clientY);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            InputQueue::TouchBegan(finger, position);
        } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            InputQueue::TouchMoved(finger, position);
        } else if (type == EMSCRIPTEN_EVENT_TOUCHEND) {
            InputQueue::TouchEnded(finger, position);
            listener.onGesture();
        } else {
            InputQueue::TouchCanceled(finger);
        }
    }
    // Taking the event keeps the browser from making mouse events of it. A cancel cannot be taken.
    return type != EMSCRIPTEN_EVENT_TOUCHCANCEL;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* data) {
    const Listener& listener = *static_cast<Listener*>(data);
    listener.onInput();
    const Vec2 position = listener.ToScreen(event->clientX, event->clientY);
    // Tested before the button, since a move reports button 0 as well and would otherwise pass for
    // a release.
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        InputQueue::MouseMoved(position);
    } else if (event->button == 0 && type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        InputQueue::MousePressed(position);
        listener.onGesture();
    } else if (event->button == 0) {
        InputQueue::MouseReleased(position);
    }
    return false; // A press must still give the page the keyboard's focus.
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* event, void* data) {
    static_cast<Listener*>(data)->onInput();
    const double perNotch = event->deltaMode == DOM_DELTA_PIXEL ? kPixelsPerNotch : kLinesPerNotch;
    // The browser's delta grows downwards, hence the minus: 100 pixels down give -1, 3 lines up
    // give 1.
    InputQueue::WheelTurned(static_cast<float>(-event->deltaY / perNotch));
    return true;
}

// "ArrowLeft" is looked up as "Left". Both Enter keys have the same name, so only the location
// tells them apart.
std::optional<Key> KeyOf(const EmscriptenKeyboardEvent& event) {
    const std::string_view name = event.key;
    if (name == "Enter") {
        return event.location == DOM_KEY_LOCATION_NUMPAD ? Key::KeypadEnter : Key::Return;
    }
    return name == " " ? Key::Space : KeyNamed(ReplaceAll(name, "Arrow", ""));
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* data) {
    static_cast<Listener*>(data)->onInput();
    const std::optional<Key> key = KeyOf(*event);
    // Handled before the shortcut test, so a key let go while Ctrl or Meta is down is still
    // released in the game.
    if (type == EMSCRIPTEN_EVENT_KEYUP) {
        if (key) {
            InputQueue::KeyReleased(*key);
        }
        return false;
    }
    // Ctrl together with Alt goes through, since that is how AltGr can arrive, and it types
    // characters.
    if (event->metaKey || (event->ctrlKey && !event->altKey)) {
        return false; // The browser's own shortcuts.
    }
    static_cast<Listener*>(data)->onGesture();
    if (key) {
        InputQueue::KeyPressed(*key);
    }
    // Keys that type nothing have longer names, such as "Shift". A letter may give both a key
    // press and text.
    if (ToCharacters(event->key).size() == 1) {
        InputQueue::TextTyped(event->key);
    }
    // Taking a known key stops the page from scrolling on arrows or space; Tab stays free to move
    // the focus.
    return key && key != Key::Tab;
}

} // namespace

void ListenToInput(const char* canvas, const GameView& view, Callback<> onInput, Callback<> onGesture) {
    // Static because the browser keeps its address. It is built on the first call only; a later
    // call would keep the first view and callbacks.
    static Listener listener{canvas, view, std::move(onInput), std::move(onGesture)};
    const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_touchstart_callback(canvas, &listener, false, &OnTouch);
    emscripten_set_touchmove_callback(canvas, &listener, false, &OnTouch);
    emscripten_set_touchend_callback(canvas, &listener, false, &OnTouch);
    emscripten_set_touchcancel_callback(canvas, &listener, false, &OnTouch);
    // A drag goes on when the mouse leaves the canvas.
    emscripten_set_mousedown_callback(canvas, &listener, false, &OnMouse);
    emscripten_set_mousemove_callback(window, &listener, false, &OnMouse);
    emscripten_set_mouseup_callback(window, &listener, false, &OnMouse);
    emscripten_set_wheel_callback(canvas, &listener, false, &OnWheel);
    emscripten_set_keydown_callback(window, &listener, false, &OnKey);
    emscripten_set_keyup_callback(window, &listener, false, &OnKey);
}

} // namespace wenla
