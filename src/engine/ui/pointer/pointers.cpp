/*
 * Follows each finger and the mouse from frame to frame and turns their movement into handler
 * calls. `Dispatch` feeds touches and then the mouse to `PointerState`, which moves the pointer
 * first, then presses, then releases. A press fixes its targets in `held_`, and later drags and
 * the release go to those, while hover follows whatever is under the pointer now. All pointers
 * share one state per run, so that a press can be refused when another pointer already holds one
 * of its targets.
 */
#include "engine/ui/pointer/pointers.h"

#include "engine/core/guard.h"
#include "engine/core/lists.h"
#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "engine/ui/pointer/raycast.h"
#include "engine/ui/screen_space.h"

#include <map>

namespace wenla {
namespace {

/// About a millimetre: a child's tap is never quite still.
constexpr float kDesignDragThreshold = 16;

template <class Handler>
bool IsRunning(const Ref<Handler>& handler) {
    return handler && handler.template As<Component>()->IsRunning();
}

// Climbs from `start` itself towards the root. An object whose handlers of this kind are all
// stopped is passed over, so an ancestor can answer instead.
template <class Handler>
Ref<SceneObject> NearestWith(const Ref<SceneObject>& start) {
    for (SceneObject* object = start.Get(); object; object = object->Parent()) {
        for (const Ref<Handler>& handler : object->GetAll<Handler>()) {
            if (IsRunning(handler)) {
                return object;
            }
        }
    }
    return {};
}

template <class Handler, class Call>
void ForEachHandler(const Ref<SceneObject>& object, Call call) {
    if (!object) {
        return;
    }
    for (const Ref<Handler>& handler : object->GetAll<Handler>()) {
        // Checked just before each call, so a handler stopped by an earlier one in this loop is
        // skipped.
        if (IsRunning(handler)) {
            Guard(handler.GetObject(), "pointer handler", [&] { call(*handler); });
        }
    }
}

template <class Handler>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(const PointerEvent&),
          const PointerEvent& event) {
    ForEachHandler<Handler>(object, [&](Handler& handler) { (handler.*method)(event); });
}

/// One finger, or the mouse.
class Pointer {
public:
    bool Holds(const Ref<SceneObject>& object) const {
        return object && (object == held_.press || object == held_.click || object == held_.drag);
    }

    /// Returns what a press would now reach.
    PressTargets MoveTo(Vec2 position) {
        const PressTargets under = Pointers::TargetsAt(position);
        // The event is brought up to date before `Hover` and `Drag`, because both send it to
        // handlers.
        event_.delta = position - event_.position;
        event_.position = position;
        event_.over = under.hit;
        Hover(under.hit);
        if (held_.drag && event_.delta != Vec2{}) {
            Drag();
        }
        return under;
    }

    void Press(const PressTargets& targets) {
        // `OnGrab` may take the press and click away again below, but the drag stays, so the
        // finger that stops a gliding list can go on to pull it.
        held_ = targets;
        event_.delta = {};
        event_.pressPosition = event_.position;
        ForEachHandler<IScrollHandler>(NearestWith<IScrollHandler>(targets.hit), [&](IScrollHandler& scroll) {
            if (scroll.OnGrab()) {
                held_.press = held_.click = nullptr;
            }
        });
        Control::SelectPressed(held_.press.Get());
        Send(held_.press, &IPressHandler::OnPointerDown, event_);
    }

    void Release(const Ref<SceneObject>& clickable) {
        // The held targets are cleared before any handler runs, so code called from here no longer
        // finds this pointer holding them. With no press before it, all targets are empty and
        // nothing is sent.
        const PressTargets held = std::exchange(held_, {});
        Send(held.press, &IPressHandler::OnPointerUp, event_);
        // A cancelled touch passes no clickable, and a drag has already cleared `held.click`, so
        // neither ends in a click.
        if (held.click == clickable) {
            Send(held.click, &IClickHandler::OnPointerClick, event_);
        }
        if (std::exchange(dragging_, false)) {
            Send(held.drag, &IDragHandler::OnEndDrag, event_);
        }
    }

    // Compares the hit object and its ancestors with those of the last call. Moving between two
    // children of one parent sends the parent nothing, and an empty hit makes the pointer leave
    // everything. Exits go out before enters.
    void Hover(const Ref<SceneObject>& hit) {
        std::vector<Ref<SceneObject>> now;
        for (SceneObject* object = hit.Get(); object; object = object->Parent()) {
            if (object->Get<IHoverHandler>()) {
                now.emplace_back(object);
            }
        }
        const std::vector<Ref<SceneObject>> before = std::exchange(hovered_, now);
        for (const Ref<SceneObject>& object : before) {
            if (!Contains(now, object)) {
                Send(object, &IHoverHandler::OnPointerExit, event_);
            }
        }
        for (const Ref<SceneObject>& object : now) {
            if (!Contains(before, object)) {
                Send(object, &IHoverHandler::OnPointerEnter, event_);
            }
        }
    }

private:
    void Drag() {
        if (!dragging_) {
            // The distance is from the press, not from the last frame, so slow movement adds up.
            // At exactly the threshold it is still no drag.
            if (Distance(event_.position, event_.pressPosition) <= Pointers::DragThreshold()) {
                return;
            }
            dragging_ = true;
            held_.click = nullptr;
            if (held_.press != held_.drag) {
                // When a drag that began on a button goes to the list around it, the button gets
                // its release now. Clearing `held_.press` keeps `Release` from sending a second
                // one.
                Send(std::exchange(held_.press, nullptr), &IPressHandler::OnPointerUp, event_);
            }
            Send(held_.drag, &IDragHandler::OnBeginDrag, event_);
        }
        Send(held_.drag, &IDragHandler::OnDrag, event_);
    }

    PointerEvent event_;
    // What the current press still owns; empty between presses.
    PressTargets held_;
    bool dragging_ = false;
    std::vector<Ref<SceneObject>> hovered_;
};

struct PointerState {
    std::map<int, Pointer> fingers;
    Pointer mouse;
    std::optional<float> dragThreshold;

    // One shared target refuses the whole press: a second finger on another button of a list that
    // is already held for dragging presses nothing. Empty targets never count as held.
    void PressUnlessHeld(Pointer& pointer, const PressTargets& targets) {
        const auto holds = [&](const Pointer& other) {
            return other.Holds(targets.press) || other.Holds(targets.click) || other.Holds(targets.drag);
        };
        bool held = holds(mouse);
        for (const auto& [finger, other] : fingers) {
            held = held || holds(other);
        }
        if (!held) {
            pointer.Press(targets);
        }
    }

    void Follow(const Touch& touch) {
        Pointer& pointer = fingers[touch.finger];
        const PressTargets under = pointer.MoveTo(touch.position);
        if (touch.phase == TouchPhase::Began) {
            PressUnlessHeld(pointer, under);
        }
        // Runs after the press, and erases last, because `pointer` refers into the map and is
        // invalid from then on.
        if (touch.IsOver()) {
            pointer.Release(touch.phase == TouchPhase::Ended ? under.click : nullptr);
            pointer.Hover({});
            fingers.erase(touch.finger);
        }
    }

    void Follow(const MouseState& state) {
        // A release still goes through when the mouse is out of use, so that whatever it held is
        // let go; it then passes no clickable and so makes no click.
        if (!state.inUse && !state.button.released) {
            mouse.Hover({});
            return;
        }
        const PressTargets under = mouse.MoveTo(state.position);
        if (state.button.pressed) {
            PressUnlessHeld(mouse, under);
        }
        if (state.button.released) {
            mouse.Release(state.inUse ? under.click : nullptr);
        }
        if (state.wheel != 0) {
            // The wheel goes to what is under the mouse, whatever the mouse may be holding.
            ForEachHandler<IScrollHandler>(NearestWith<IScrollHandler>(under.hit),
                                           [&](IScrollHandler& scroll) { scroll.OnWheel(state.wheel); });
        }
    }
};

} // namespace

Vec2 PointerEvent::PositionIn(const SceneObject& object) const {
    // An object scaled to zero has no inverse; the all-zero transform then puts the pointer at its
    // origin.
    return ObjectToScreen(object).Inverse().value_or(Affine{{}, {}, {}}).Apply(position);
}

PressTargets Pointers::TargetsAt(Vec2 screenPoint) {
    return TargetsAt(std::vector{screenPoint}).front();
}

std::vector<PressTargets> Pointers::TargetsAt(const std::vector<Vec2>& screenPoints) {
    std::vector<PressTargets> found(screenPoints.size());
    const std::vector<std::vector<PointerHit>> hits = Raycast(screenPoints);
    for (std::size_t i = 0; i < screenPoints.size(); ++i) {
        for (const PointerHit& hit : hits[i]) {
            const PressTargets targets = TargetsOf(hit.object);
            // Hits come topmost first and the first that qualifies wins. A world collider with no
            // running handler on it or above it lets the pointer through to what lies beneath. A
            // point where nothing qualifies keeps empty targets.
            if (hit.canvas || targets.HasHandler() || NearestWith<IHoverHandler>(hit.object)) {
                found[i] = targets;
                break;
            }
        }
    }
    return found;
}

PressTargets Pointers::TargetsOf(const Ref<SceneObject>& object) {
    return {object, NearestWith<IPressHandler>(object), NearestWith<IClickHandler>(object),
            NearestWith<IDragHandler>(object)};
}

float Pointers::DragThreshold() {
    // Uses the shorter side, so turning the device changes nothing. A side twice
    // `Screen::kDesignWidth` gives 32 pixels.
    const float shorterSide = Min(Screen::Size().x, Screen::Size().y);
    return PerRun<PointerState>().dragThreshold.value_or(kDesignDragThreshold * shorterSide /
                                                         Screen::kDesignWidth);
}

void Pointers::SetDragThreshold(float pixels) {
    PerRun<PointerState>().dragThreshold = pixels;
}

void Pointers::Dispatch() {
    PointerState& state = PerRun<PointerState>();
    // Fingers go first, so an object that a finger takes in this frame is refused to the mouse.
    for (const Touch& touch : Input::Touches()) {
        state.Follow(touch);
    }
    state.Follow(Input::RealMouse());
}

} // namespace wenla
