/// Measures and searches whole scene objects.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace wenla {

class Engine3dUtils {
public:
    /// Round its sprites, in the world. Without a sprite of its own, the object's position is inside too.
    static Rect GetBoundsOfObjectWithItsChildren(const SceneObject& object);
    static void AddChildrenToBounds(Rect& bounds, const SceneObject& object);
    static bool IsScript(const Component& component);

    template <class T>
    static std::vector<Ref<T>> FindComponentsOfBaseTypeInObject(const SceneObject& object) {
        return object.GetAll<T>();
    }
    template <class T>
    static Ref<T> FindFirstComponentOfBaseTypeInObject(const SceneObject& object) {
        return object.Get<T>();
    }
    /// Of an object, or of a component's object.
    template <class I, class Holder>
    static Ref<I> GetInterfaceComponent(const Holder& holder) {
        return holder.template Get<I>();
    }
    /// An active object's first `I` is listed once for each of that object's scripts, the components that
    /// are not the engine's own.
    template <class I>
    static std::vector<Ref<I>> FindObjectsOfInterface() {
        std::vector<Ref<I>> found;
        for (const Ref<Component>& component : World::FindAll<Component>()) {
            if (!IsScript(*component)) {
                continue;
            }
            if (Ref<I> match = component->Get<I>()) {
                found.push_back(std::move(match));
            }
        }
        return found;
    }
};

} // namespace wenla
