/// Where scene objects appear on the screen, whichever canvas or camera shows them.
#pragma once

#include "engine/core/geometry.h"

namespace wenla {

class SceneObject;

/// From the world that `object` lives in to screen pixels: no change on an overlay canvas, and otherwise
/// through a camera that shows it, the main one if that does.
Affine WorldToScreenFor(const SceneObject& object);
/// From the object's own space to screen pixels.
Affine ObjectToScreen(const SceneObject& object);

} // namespace wenla
