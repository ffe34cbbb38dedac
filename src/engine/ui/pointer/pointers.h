/// Turns touches and the mouse into calls of the pointer handlers.
#pragma once

#include "engine/core/geometry.h"
#include "engine/core/ref.h"

#include <vector>

namespace wenla {

class SceneObject;

/// Who would hear of a press at some point. Any may be none.
struct PressTargets {
    /// The topmost thing that stops the pointer.
    Ref<SceneObject> hit;
    Ref<SceneObject> press;
    Ref<SceneObject> click;
    Ref<SceneObject> drag;

    bool HasHandler() const { return press || click || drag; }
};

/// Each finger acts by itself, so a resting palm blocks nothing; but no object is held by two at once.
class Pointers {
public:
    /// Interface elements stop the pointer whether or not they handle it; world colliders only if they do.
    static PressTargets TargetsAt(Vec2 screenPoint);
    /// The same for each point, looked for at once.
    static std::vector<PressTargets> TargetsAt(const std::vector<Vec2>& screenPoints);
    /// Who would hear of a press that hit `object`.
    static PressTargets TargetsOf(const Ref<SceneObject>& object);

    /// In screen pixels. Until it is set it follows the screen's size.
    static float DragThreshold();
    static void SetDragThreshold(float pixels);

    /// For the engine's frame.
    static void Dispatch();
};

} // namespace wenla
