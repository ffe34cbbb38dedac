/// Small things that several families of tasks do alike.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Collider;
class SpriteRenderer;

/// Of the zones and spawned objects that tools look for.
Layer PlayZoneLayer();

bool HasMoved(Vec2 from, Vec2 to);

/// A finger or the mouse button went down on that area in this frame.
bool IsTapOn(const Collider& area);
/// The same, or a finger is resting on it.
bool IsPressOn(const Collider& area);

/// One frame's step, at `speed` alpha a second. A sprite that is gone is skipped.
void FadeTowards(const Ref<SpriteRenderer>& sprite, float alpha, float speed);

/// The renderers on these objects themselves.
std::vector<Ref<SpriteRenderer>> SpritesOf(const std::vector<Ref<SceneObject>>& objects);

} // namespace wenla
