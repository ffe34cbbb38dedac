/// A node of the scene: it has a name, a place, children and components.
#pragma once

#include "engine/core/cast.h"
#include "engine/core/ref.h"
#include "engine/scene/layer.h"
#include "engine/scene/transform.h"
#include "engine/types/describe.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wenla {

class Component;
struct TypeInfo;
template <class T>
const TypeInfo& TypeOf();

/// Whether a search looks into inactive objects below the one it starts from.
enum class Search { ActiveOnly, IncludeInactive };

/// What stays the same when an object changes its parent.
enum class Keep { WorldPlace, LocalPlace };

/// Made by content, by `World::Create` and by `World::Instantiate`.
class SceneObject final : public Object, public Transform {
public:
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// "/Table/Tray/Sponge".
    std::string Path() const;
    std::string Label() const override { return Path(); }
    Layer GetLayer() const { return layer_; }
    void SetLayer(Layer layer) { layer_ = layer; }
    /// A word that content gives to objects that code looks for together; empty when it has none.
    std::string Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    /// Its own switch, whatever its ancestors' are.
    bool IsActive() const { return active_; }
    /// In the world, with its own switch and all its ancestors' on. Never true of a template.
    bool IsActiveInWorld() const { return activeInWorld_; }
    /// Wakes, enables and disables components inside this call. Deactivating stops their routines.
    void SetActive(bool active);
    /// False for templates, and for objects that are still being built or already destroyed.
    bool IsInWorld() const { return Root().inWorld_; }

    /// Null for a root.
    SceneObject* Parent() const;
    SceneObject& Root();
    const SceneObject& Root() const { return const_cast<SceneObject*>(this)->Root(); }
    /// Becomes the last child of `parent`, or a root of the scene.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPlace);
    /// True for itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws when there is no such child.
    SceneObject& Child(int index) const;
    /// A snapshot, safe to walk while the hierarchy changes.
    std::vector<Ref<SceneObject>> Children() const;
    /// By a path of names, such as "Panel/Title"; ".." steps up.
    Ref<SceneObject> FindChild(std::string_view path);
    int SiblingIndex() const;
    /// Clamped. Later siblings are drawn over earlier ones in the interface.
    void SetSiblingIndex(int index);
    void MoveToFront();

    /// Injects, wakes and enables it inside this call. Needs type_table.h.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(TypeOf<T>()));
    }
    Component& Add(const TypeInfo& type);

    // Searches take base types and interfaces too, and run depth-first from this object itself.
    template <class T>
    Ref<T> Get() const {
        return First<T>(Scope::Own);
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return All<T>(Scope::Own);
    }
    template <class T>
    Ref<T> FindBelow(Search search = Search::ActiveOnly) const {
        return First<T>(Below(search));
    }
    template <class T>
    std::vector<Ref<T>> FindAllBelow(Search search = Search::ActiveOnly) const {
        return All<T>(Below(search));
    }
    /// On this object or its nearest ancestor that has one.
    template <class T>
    Ref<T> FindAbove() const {
        return First<T>(Scope::Above);
    }

    /// Calls the operation of that name on each component of this object that has it without a parameter.
    /// Says whether any had.
    bool CallOperation(std::string_view name);

    /// At the end of the frame, with all that is below it. Safe to ask twice.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyNow();
    /// Makes it a root that scene changes leave alone.
    void KeepAcrossScenes();

    /// For walks that change nothing, such as drawing.
    const std::vector<Hold<SceneObject>>& ChildList() const { return children_; }
    const std::vector<Hold<Component>>& ComponentList() const { return components_; }

    static void Describe(TypeTable<SceneObject>& type);

private:
    friend class Lifecycle;
    enum class Scope { Own, ActiveBelow, AllBelow, Above };

    explicit SceneObject(std::string name);

    static Scope Below(Search search) {
        return search == Search::ActiveOnly ? Scope::ActiveBelow : Scope::AllBelow;
    }
    /// Stops, and returns true, when `visit` does.
    bool VisitComponents(Scope scope, const std::function<bool(Object&)>& visit) const;

    template <class T>
    Ref<T> First(Scope scope) const {
        T* found = nullptr;
        VisitComponents(scope, [&](Object& component) { return (found = CastTo<T>(component)) != nullptr; });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> All(Scope scope) const {
        std::vector<Ref<T>> found;
        VisitComponents(scope, [&](Object& component) {
            if (T* match = CastTo<T>(component)) {
                found.emplace_back(match);
            }
            return false;
        });
        return found;
    }

    std::string name_;
    std::vector<Hold<SceneObject>> children_;
    std::vector<Hold<Component>> components_;
    Layer layer_;
    std::string tag_;
    bool active_ = true;
    bool activeInWorld_ = false;
    bool inWorld_ = false; // Read on roots only, as is the next.
    bool keptAcrossScenes_ = false;
    bool dying_ = false;
};

} // namespace wenla
