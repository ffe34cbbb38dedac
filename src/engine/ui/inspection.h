/// What a player would see of an object and could do to it, for tools that play the game.
#pragma once

#include "engine/core/geometry.h"

#include <optional>
#include <string>

namespace wenla {

class SceneObject;

/// Upright bounds in screen pixels, not cut to the screen: of its interface rectangle, or else of its
/// colliders, its sprite, the sprites below it, or just its position.
Rect ScreenRectOf(const SceneObject& object);

/// Active, on the screen, and not scaled, clipped or faded by a group to nothing. It may still be covered.
bool IsVisible(const SceneObject& object);

/// As the player reads it; none for an object without a text.
std::optional<std::string> ShownTextOf(const SceneObject& object);

/// Whether a press at that point would be meant for `object`: it hits the object, something below it or the
/// control that it is part of; or, for an object that no handler serves, nothing on the layer "UI" is in the
/// way.
bool PressReaches(const SceneObject& object, Vec2 screenPoint);

/// A point at which a press reaches it, as near its middle as can be; none when it is hidden or covered.
/// `Pointers::TargetsAt` tells what is in the way.
std::optional<Vec2> PointThatReaches(const SceneObject& object);

} // namespace wenla
