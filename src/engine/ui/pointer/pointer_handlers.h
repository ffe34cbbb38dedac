/// What a component implements in order to be pressed, clicked, dragged or pointed at.
///
/// An event goes to the object that was hit or to its nearest ancestor with a running handler of that kind,
/// and there to every such handler. The objects that took a press keep its drag and release, whatever is
/// under the pointer by then.
#pragma once

#include "engine/core/geometry.h"
#include "engine/core/ref.h"

namespace wenla {

class SceneObject;

/// Positions are screen pixels.
struct PointerEvent {
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    Vec2 pressPosition;
    /// What is under the pointer now, if anything.
    Ref<SceneObject> over;

    /// The pointer in the space of `object`, seen through whichever canvas or camera shows that object.
    Vec2 PositionIn(const SceneObject& object) const;
};

class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when the touch is cancelled, or when another object takes the press as a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
};

class IClickHandler {
public:
    virtual ~IClickHandler() = default;
    /// Pressed and released on this object, with no drag between.
    virtual void OnPointerClick(const PointerEvent&) = 0;
};

/// A drag begins once the pointer is `Pointers::DragThreshold()` from the press.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In each frame in which the pointer moved, the drag's first included.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// The mouse, or a finger that is down, is over this object or something below it. Every ancestor of the
/// object that is hit hears of it.
class IHoverHandler {
public:
    virtual ~IHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

/// For something that moves by itself, such as a gliding list.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    /// A press landed within it. True if it was moving so fast that the press only meant to stop it.
    virtual bool OnGrab() = 0;
    virtual void OnWheel(float notches) = 0;
};

} // namespace wenla
