/*
 * Measures an object by joining its own renderer's box with those of all its descendants, and
 * tells the game's components from the engine's by asking the type registry.
 */
#include "shell/util/engine_3d_utils.h"

#include "engine/render/drawable.h"
#include "engine/types/type_registry.h"

namespace wenla {

namespace {

/// The box of the object's first renderer that has one: a sprite, a line or a particle effect.
std::optional<Rect> RendererBounds(const SceneObject& object) {
    for (const Ref<Drawable>& drawable : object.GetAll<Drawable>()) {
        if (const std::optional<Rect> bounds = drawable->WorldBounds()) {
            return bounds;
        }
    }
    return std::nullopt;
}

} // namespace

Rect Engine3dUtils::GetBoundsOfObjectWithItsChildren(const SceneObject& object) {
    // Without a box of its own, the union starts from a rect of no size at the object's position:
    // at (0, 0), with a child's box from (2, 2) to (3, 3), the result runs from (0, 0) to (3, 3).
    Rect bounds = RendererBounds(object).value_or(Rect::Around(object.Position(), {}));
    AddChildrenToBounds(bounds, object);
    return bounds;
}

void Engine3dUtils::AddChildrenToBounds(Rect& bounds, const SceneObject& object) {
    for (const Hold<SceneObject>& child : object.ChildList()) {
        // A child without a box adds nothing, not even its position, but its own children are
        // still visited.
        if (const std::optional<Rect> renderer = RendererBounds(*child)) {
            bounds = bounds.Union(*renderer);
        }
        AddChildrenToBounds(bounds, *child);
    }
}

bool Engine3dUtils::IsScript(const Component& component) {
    return !TypeRegistry::Instance().IsBuiltIn(component.Type());
}

} // namespace wenla
