/*
 * Answers questions about a scene tree by walking it directly, and hands changes that run hooks to
 * `Lifecycle`: activation, new parents, added components and destruction. A parent owns its
 * children through `Hold`, while a child knows its parent only by the bare pointer in `Transform`.
 * The typed searches in the header all go through `VisitComponents`, which decides the order and
 * where a search stops.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/format.h"
#include "engine/core/scheduler.h"
#include "engine/core/text_tools.h"
#include "engine/scene/lifecycle.h"
#include "engine/types/type_table.h"

#include <algorithm>
#include <limits>

namespace wenla {

void SceneObject::Describe(TypeTable<SceneObject>& type) {
    type.Property("active", &SceneObject::IsActive, &SceneObject::SetActive)
        .Property("layer", &SceneObject::GetLayer, &SceneObject::SetLayer)
        .Property("tag", &SceneObject::Tag, &SceneObject::SetTag)
        .Property("at", &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition)
        .Property("rotation", &SceneObject::LocalRotation, &SceneObject::SetLocalRotation)
        .Property("scale", &SceneObject::LocalScale, &SceneObject::SetLocalScale)
        .State("position", &SceneObject::Position)
        .Operation("SetActive", &SceneObject::SetActive)
        .Operation("Activate", [](SceneObject& object) { object.SetActive(true); })
        .Operation("Deactivate", [](SceneObject& object) { object.SetActive(false); })
        .Operation("Destroy", &SceneObject::Destroy);
}

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // A routine may keep a child's memory for longer than its parent's.
    for (const Hold<SceneObject>& child : children_) {
        // The child's parent pointer is bare, so a child that outlives this object would follow it
        // into freed memory. With null it counts as a root.
        child->SetParentTransform(nullptr);
    }
}

std::string SceneObject::Path() const {
    return (Parent() ? Parent()->Path() : "") + '/' + name_;
}

void SceneObject::SetActive(bool active) {
    Lifecycle::SetActive(*this, active);
}

SceneObject* SceneObject::Parent() const {
    // Right only while each parent given to `SetParentTransform` is itself a `SceneObject`: the
    // static cast checks nothing.
    return const_cast<SceneObject*>(static_cast<const SceneObject*>(ParentTransform()));
}

SceneObject& SceneObject::Root() {
    return Parent() ? Parent()->Root() : *this;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    Lifecycle::SetParent(*this, parent.Get(), keep);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (Parent() && Parent()->IsWithin(ancestor));
}

SceneObject& SceneObject::Child(int index) const {
    if (!HasIndex(children_, index)) {
        throw std::out_of_range(Format("{} has no child {}", Path(), index));
    }
    return *children_[index];
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    for (const Hold<SceneObject>& child : children_) {
        children.emplace_back(*child);
    }
    return children;
}

// Always starts from this object: empty steps are skipped, so "/Title" finds the same child as
// "Title". Stepping up from a root ends the search with an empty result. Inactive children are
// found too.
Ref<SceneObject> SceneObject::FindChild(std::string_view path) {
    SceneObject* current = this;
    for (const std::string& step : Split(path, '/')) {
        if (step == "..") {
            current = current->Parent();
        } else if (!step.empty() && step != ".") {
            const auto& children = current->children_;
            const auto found =
                std::find_if(children.begin(), children.end(),
                             [&](const Hold<SceneObject>& child) { return child->name_ == step; });
            // Takes the first child of that name and never comes back for a second. With two
            // children named "Panel", "Panel/Title" is looked for in the first alone.
            current = found == children.end() ? nullptr : found->Get();
        }
        if (!current) {
            return {};
        }
    }
    return current;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Lifecycle::Siblings(*this);
    const auto self = std::find_if(siblings.begin(), siblings.end(),
                                   [&](const Hold<SceneObject>& sibling) { return sibling.Get() == this; });
    // An object that is not in the list, such as the root of a template, also gets 0.
    return self == siblings.end() ? 0 : static_cast<int>(self - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    // A root outside the world is not among the siblings. Its index would read as 0, and the erase
    // below would take out some other root.
    if (IsInWorld()) {
        auto& siblings = Lifecycle::Siblings(*this);
        // Keeps the object alive between the erase and the insert, when the list no longer owns
        // it.
        const Hold<SceneObject> self(*this);
        siblings.erase(siblings.begin() + SiblingIndex());
        // The count is taken after the erase, so `index` is the final place: moving A to 2 in A B
        // C D gives B C A D, and any index above 3 puts it last.
        siblings.insert(siblings.begin() + Clamp(index, 0, Count(siblings)), self);
    }
}

void SceneObject::MoveToFront() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Component& SceneObject::Add(const TypeInfo& type) {
    return Lifecycle::AddComponent(*this, type);
}

// Visits this object's own components first, then goes up or down by `scope`. It walks the live
// lists, so `visit` must not add or remove components or children.
bool SceneObject::VisitComponents(Scope scope, const std::function<bool(Object&)>& visit) const {
    if (std::any_of(components_.begin(), components_.end(),
                    [&](const Hold<Component>& component) { return visit(*component); })) {
        return true;
    }
    if (scope == Scope::Own || scope == Scope::Above) {
        return scope == Scope::Above && Parent() && Parent()->VisitComponents(scope, visit);
    }
    return std::any_of(children_.begin(), children_.end(), [&](const Hold<SceneObject>& child) {
        // Tests the child's own switch, and nobody tests the starting object's, so an active-only
        // search from an inactive object still looks at its components and active children.
        return (child->active_ || scope == Scope::AllBelow) && child->VisitComponents(scope, visit);
    });
}

bool SceneObject::CallOperation(std::string_view name) {
    bool called = false;
    // Walks a snapshot of references, since an operation may add or destroy components. Each
    // reference is tested just before its turn for the same reason.
    for (const Ref<Component>& component : GetAll<Component>()) {
        const OperationInfo* operation = component ? component->Type().FindOperation(name) : nullptr;
        if (operation && !operation->parameter) {
            BoundCall{component, operation, nullptr}.Run();
            called = true;
        }
    }
    return called;
}

void SceneObject::Destroy() {
    Lifecycle::DestroyLater(*this);
}

void SceneObject::DestroyAfter(float seconds) {
    Scheduler::CallAfter(*this, seconds, [this] { Destroy(); });
}

void SceneObject::DestroyNow() {
    // The temporary list holds the object until the call returns. After that `this` may be gone,
    // so nothing here may touch a member.
    Lifecycle::DestroyNow({Hold<SceneObject>(*this)});
}

void SceneObject::KeepAcrossScenes() {
    Lifecycle::KeepAcrossScenes(*this);
}

} // namespace wenla
