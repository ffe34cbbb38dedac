/// The live scene objects: making, finding and copying them, and changing the scene.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class World {
public:
    /// Raised after every scene change with the scene's name, after all its wakes and before its starts.
    static inline Event<const std::string&> sceneLoaded;

    static SceneObject& Create(std::string name, Ref<SceneObject> parent = {});

    /// Copies a template or a live object, with its name and local place, and wakes the copy. References
    /// within the source point within the copy. `beforeWake` can still move or set it up.
    static SceneObject& Instantiate(const SceneObject& source, Ref<SceneObject> parent = {},
                                    const Callback<SceneObject&>& beforeWake = {});
    /// The same, at a position in the world.
    static SceneObject& InstantiateAt(const SceneObject& source, Vec2 position, Ref<SceneObject> parent = {});
    /// Copies the component's whole object, and returns the component's copy.
    template <class T>
        requires std::is_base_of_v<Component, T>
    static T& Instantiate(const T& source, Ref<SceneObject> parent = {},
                          const Callback<SceneObject&>& beforeWake = {}) {
        return static_cast<T&>(InstantiateOwner(source, std::move(parent), beforeWake));
    }

    /// A snapshot, in order.
    static std::vector<Ref<SceneObject>> Roots();
    /// The first object of that name, depth-first.
    static Ref<SceneObject> FindNamed(std::string_view name, Search search = Search::ActiveOnly);
    /// The active objects with that tag, depth-first.
    static std::vector<Ref<SceneObject>> FindTagged(std::string_view tag);

    template <class T>
    static Ref<T> Find(Search search = Search::ActiveOnly) {
        for (const Ref<SceneObject>& root : RootsFor(search)) {
            if (Ref<T> found = root->FindBelow<T>(search)) {
                return found;
            }
        }
        return {};
    }
    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> all;
        for (const Ref<SceneObject>& root : RootsFor(search)) {
            for (Ref<T>& found : root->FindAllBelow<T>(search)) {
                all.push_back(std::move(found));
            }
        }
        return all;
    }

    /// The scene's address, or its id if it has none; empty before the first.
    static const std::string& SceneName();
    static bool HasScene(std::string_view key);
    /// Replaces the scene at the start of the next frame. `onDone` follows `sceneLoaded`, with an empty
    /// text, or gets the reason for a failure, which leaves the old scene in place. Without `onDone` a
    /// failure is logged.
    static void LoadScene(std::string key, Callback<const std::string&> onDone = {});

private:
    static Component& InstantiateOwner(const Component& source, Ref<SceneObject> parent,
                                       const Callback<SceneObject&>& beforeWake);
    static std::vector<Ref<SceneObject>> RootsFor(Search search);
};

} // namespace wenla
