/// Finds what lies under a point of the screen.
#pragma once

#include "engine/core/geometry.h"
#include "engine/core/ref.h"

#include <vector>

namespace wenla {

class Canvas;
class SceneObject;

struct PointerHit {
    Ref<SceneObject> object;
    /// The root canvas that shows it; none for a world collider.
    Ref<Canvas> canvas;
};

/// Every interface element that catches the pointer there, and every world collider that a camera shows
/// there, the topmost first. An image of alpha 0 is hit; one at scale 0 is not.
std::vector<PointerHit> Raycast(Vec2 screenPoint);
/// The same for many points at once, at little more than the cost of one.
std::vector<std::vector<PointerHit>> Raycast(const std::vector<Vec2>& screenPoints);

} // namespace wenla
