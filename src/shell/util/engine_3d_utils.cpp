#include "shell/util/engine_3d_utils.h"

#include "engine/render/sprite_renderer.h"
#include "engine/types/type_registry.h"

namespace wenla {

Rect Engine3dUtils::GetBoundsOfObjectWithItsChildren(const SceneObject& object) {
    const Ref<SpriteRenderer> renderer = object.Get<SpriteRenderer>();
    Rect bounds = renderer ? renderer->Bounds() : Rect::Around(object.Position(), {});
    AddChildrenToBounds(bounds, object);
    return bounds;
}

void Engine3dUtils::AddChildrenToBounds(Rect& bounds, const SceneObject& object) {
    for (const Hold<SceneObject>& child : object.ChildList()) {
        if (const Ref<SpriteRenderer> renderer = child->Get<SpriteRenderer>()) {
            bounds = bounds.Union(renderer->Bounds());
        }
        AddChildrenToBounds(bounds, *child);
    }
}

bool Engine3dUtils::IsScript(const Component& component) {
    return !TypeRegistry::Instance().IsBuiltIn(component.Type());
}

} // namespace wenla
