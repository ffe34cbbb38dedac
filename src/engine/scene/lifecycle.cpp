/*
 * Carries scene objects and components from creation to destruction and calls their hooks on the
 * way. A change in an object's activity first runs RefreshActivity, which updates the flags of its
 * tree and collects the components concerned, and then Settle, which calls the hooks they are due.
 * Components that begin to run wait in `toStart` until RunStarts moves them to `started`, the list
 * that the update passes walk. Destroyed ones are marked dead and stay in `buried` until
 * FinishFrame, which must not run inside such a walk. Apart from OnLoaded, hooks run under Guard,
 * so one that throws ends only its own call.
 */
#include "engine/scene/lifecycle.h"

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/guard.h"
#include "engine/core/per_run.h"
#include "engine/core/scheduler.h"
#include "engine/scene/container.h"
#include "engine/types/type_table.h"

#include <algorithm>
#include <unordered_map>

namespace wenla {

namespace {

struct Lists {
    std::vector<Hold<SceneObject>> roots;
    std::vector<Hold<Component>> toStart;
    /// By their type's order, then by when they started.
    std::vector<Hold<Component>> started;
    std::vector<Ref<Object>> toDestroy;
    /// Keeps the memory of the dead until the frame is over and no call can still be using it.
    std::vector<Hold<Object>> buried;
};

Lists& State() {
    return PerRun<Lists>();
}

// Strictly less, so equal orders tie and the stable sorts keep them as they came.
bool GoesEarlier(const Hold<Component>& a, const Hold<Component>& b) {
    return a->Type().order < b->Type().order;
}

template <class T>
void RemoveFrom(std::vector<Hold<T>>& list, const T& object) {
    std::erase_if(list, [&](const Hold<T>& held) { return held.Get() == &object; });
}

struct CopiedPair {
    const Object* source;
    Object* copy;
};

// Only builds the tree. Fields wait until every pair is known, because one may point to an object
// further on.
Hold<SceneObject> CopyStructure(const SceneObject& source, SceneObject* parent,
                                std::vector<CopiedPair>& pairs) {
    Hold<SceneObject> copy = Lifecycle::NewObject(source.Name(), parent);
    pairs.push_back({&source, copy.Get()});
    for (const Hold<Component>& component : source.ComponentList()) {
        pairs.push_back({component.Get(), &Lifecycle::NewComponent(*copy, component->Type())});
    }
    for (const Hold<SceneObject>& child : source.ChildList()) {
        CopyStructure(*child, copy.Get(), pairs);
    }
    return copy;
}

} // namespace

// Runs no hook and does not add to the roots; a new object without a parent lives only by the
// returned Hold.
Hold<SceneObject> Lifecycle::NewObject(std::string name, SceneObject* parent) {
    auto object = Hold<SceneObject>::Adopt(new SceneObject(std::move(name)));
    if (parent) {
        object->layer_ = parent->layer_;
        object->SetParentTransform(parent);
        parent->children_.push_back(object);
    }
    return object;
}

// Throws before `owner` is touched. Loading, injection and waking are left to the caller.
Component& Lifecycle::NewComponent(SceneObject& owner, const TypeInfo& type) {
    const Hold<Object> made = type.create ? type.create() : Hold<Object>();
    auto* component = dynamic_cast<Component*>(made.Get());
    if (!component) {
        throw std::logic_error(Format("{} is not a component that can be made", type.name));
    }
    component->owner_ = owner;
    component->type_ = &type;
    return *owner.components_.emplace_back(*component);
}

Hold<SceneObject> Lifecycle::Copy(const SceneObject& source) {
    TypeOf<SceneObject>();
    std::vector<CopiedPair> pairs;
    Hold<SceneObject> root = CopyStructure(source, nullptr, pairs);

    std::unordered_map<const Object*, Object*> copies;
    for (const CopiedPair& pair : pairs) {
        copies.emplace(pair.source, pair.copy);
    }
    // A pointer into the copied tree is turned to the copy, and others stay. If a button has a
    // field for its own child label, the new button points to the new label, but a field for
    // something outside the tree still points to the same thing.
    const Remap remap = [&](Object* object) {
        const auto found = copies.find(object);
        return found == copies.end() ? object : found->second;
    };
    for (const CopiedPair& pair : pairs) {
        pair.copy->SetWrittenAt(pair.source->WrittenAt());
        TypeOf(*pair.source).CopyFields(pair.source, pair.copy, remap);
    }
    return root;
}

void Lifecycle::FinishLoading(SceneObject& root) {
    Components components;
    Collect(root, components);
    for (const Hold<Component>& component : components) {
        component->OnLoaded();
    }
}

void Lifecycle::Attach(SceneObject& root, SceneObject* parent) {
    // The parent comes first, since Siblings uses it to choose the list. The object must already
    // be out of its old list.
    root.SetParentTransform(parent);
    root.inWorld_ = !parent;
    Siblings(root).emplace_back(root);
}

void Lifecycle::Wake(const std::vector<Hold<SceneObject>>& roots) {
    Components components;
    for (const Hold<SceneObject>& root : roots) {
        Collect(*root, components);
    }
    // Everything is injected before the first OnWake, so that hook can use the other components of
    // these trees.
    for (const Hold<Component>& component : components) {
        InjectOnce(*component);
    }
    Components activated;
    for (const Hold<SceneObject>& root : roots) {
        RefreshActivity(*root, activated);
    }
    Settle(std::move(activated));
}

Component& Lifecycle::AddComponent(SceneObject& owner, const TypeInfo& type) {
    Component& component = NewComponent(owner, type);
    component.OnLoaded();
    if (owner.IsInWorld()) {
        InjectOnce(component);
        Settle(component);
    }
    return component;
}

void Lifecycle::InjectOnce(Component& component) {
    // The flag is set before the call, so an injection that fails or comes back here is not
    // repeated.
    if (!std::exchange(component.injected_, true)) {
        Guard(&component, "injection", [&] { Container::Project().Inject(component); });
    }
}

// Appends an object's own components before those of its children. The Holds keep them in memory
// while hooks change the tree.
void Lifecycle::Collect(const SceneObject& object, Components& components) {
    components.insert(components.end(), object.components_.begin(), object.components_.end());
    for (const Hold<SceneObject>& child : object.children_) {
        Collect(*child, components);
    }
}

// All flags of a tree change before its first hook runs, so that every hook sees the final state.
void Lifecycle::RefreshActivity(SceneObject& object, Components& changed) {
    const SceneObject* parent = object.Parent();
    const bool active =
        object.active_ && !object.dying_ && (parent ? parent->activeInWorld_ : object.inWorld_);
    // Children depend on their parent only through this flag, so if it stays the same the tree
    // below is left alone. Under an inactive parent, activating an object ends here.
    if (std::exchange(object.activeInWorld_, active) == active) {
        return;
    }
    changed.insert(changed.end(), object.components_.begin(), object.components_.end());
    for (const Hold<SceneObject>& child : object.children_) {
        RefreshActivity(*child, changed);
    }
}

// Sorted by type order across the whole list; equal ones keep the order in which they were
// collected.
void Lifecycle::Settle(Components components) {
    std::stable_sort(components.begin(), components.end(), GoesEarlier);
    for (const Hold<Component>& component : components) {
        Settle(*component);
    }
}

// Brings the hooks in line with the present state. It looks afresh after each one, since a hook may
// deactivate, reactivate or destroy anything, this component included.
void Lifecycle::Settle(Component& component) {
    const auto isActive = [&] {
        return !component.dying_ && component.owner_ && component.owner_->activeInWorld_;
    };
    // Comes before the `running_` test, because a disabled component may still have routines to
    // stop.
    if (!isActive() && component.awake_) {
        Scheduler::StopRoutines(component);
    }
    if (isActive() && !component.awake_) {
        InjectOnce(component);
        // Set before the hook, so that a nested Settle does not wake it twice.
        component.awake_ = true;
        Guard(&component, "OnWake", [&] { component.OnWake(); });
    }
    // Asked again, since OnWake may have changed the answer.
    const bool shouldRun = isActive() && component.enabled_;
    if (std::exchange(component.running_, shouldRun) == shouldRun) {
        return;
    }
    if (!shouldRun) {
        Guard(&component, "OnDisabled", [&] { component.OnDisabled(); });
        return;
    }
    // A component disabled and enabled again before its start is queued twice; `started_` lets
    // RunStarts take it only once.
    if (!component.started_) {
        State().toStart.emplace_back(component);
    }
    Guard(&component, "OnEnabled", [&] { component.OnEnabled(); });
}

void Lifecycle::SetActive(SceneObject& object, bool active) {
    if (std::exchange(object.active_, active) != active) {
        Components changed;
        RefreshActivity(object, changed);
        Settle(std::move(changed));
    }
}

void Lifecycle::SetEnabled(Component& component, bool enabled) {
    // One that has not woken yet is left to its turn.
    if (std::exchange(component.enabled_, enabled) != enabled && component.awake_) {
        Settle(component);
    }
}

void Lifecycle::SetParent(SceneObject& object, SceneObject* parent, Keep keep) {
    if (parent == object.Parent() || object.dying_) {
        return;
    }
    if (parent && parent->IsWithin(object)) {
        throw std::logic_error(Format("{} cannot be put inside itself", object.Path()));
    }
    if (!object.IsInWorld() || (parent && !parent->IsInWorld())) {
        throw std::logic_error(Format("{} cannot be moved into or out of a template", object.Path()));
    }
    // Leaving the old list may drop the last other Hold.
    const Hold<SceneObject> memory(object);
    const Vec2 localPosition = object.LocalPosition();
    const Vec2 position = object.Position();
    const float rotation = object.Rotation();
    const Vec2 scale = object.WorldScale();

    // Asked before the move, while Root is still the old one: a child taken out of a kept tree
    // becomes a kept root.
    object.keptAcrossScenes_ = !parent && object.Root().keptAcrossScenes_;
    RemoveFrom(Siblings(object), object);
    Attach(object, parent);
    const Vec2 parentScale = parent ? parent->WorldScale() : Vec2::All(1);
    // A zero scale cannot be divided by. Otherwise a world scale of 2 under a parent of scale 4
    // gives a local 2 / 4 = 0.5.
    const bool keepsWorldPlace = keep == Keep::WorldPlace && parentScale.x != 0 && parentScale.y != 0;
    if (keepsWorldPlace) {
        object.SetLocalScale(scale / parentScale);
        object.SetRotation(rotation);
    }

    Components components;
    Collect(object, components);
    // Inactive components and those that never woke are told too.
    for (const Hold<Component>& component : components) {
        Guard(component.Get(), "OnParentChanged", [&] { component->OnParentChanged(keep); });
    }
    // After those hooks, in which an interface rectangle moves its anchor point.
    if (keepsWorldPlace) {
        object.SetPosition(position);
    } else if (keep == Keep::WorldPlace) {
        // Under a parent with a zero scale the world place cannot be kept, so the local position
        // is.
        object.SetLocalPosition(localPosition);
    }

    // Between two active parents no flag changes, so the move itself enables and disables nothing.
    Components changed;
    RefreshActivity(object, changed);
    Settle(std::move(changed));
}

void Lifecycle::KeepAcrossScenes(SceneObject& object) {
    SetParent(object, nullptr, Keep::WorldPlace);
    // Set after SetParent, which overwrites the flag when it moves the object.
    object.keptAcrossScenes_ = true;
}

std::vector<Hold<SceneObject>>& Lifecycle::Siblings(const SceneObject& object) {
    return object.Parent() ? object.Parent()->children_ : State().roots;
}

const std::vector<Hold<SceneObject>>& Lifecycle::Roots() {
    return State().roots;
}

void Lifecycle::DestroyLater(Object& objectOrComponent) {
    // Hooks and removal wait for FinishFrame; until then the object works as before.
    State().toDestroy.emplace_back(objectOrComponent);
}

void Lifecycle::DestroyNow(const std::vector<Hold<SceneObject>>& objects) {
    std::vector<Hold<SceneObject>> dying;
    Components components;
    for (const Hold<SceneObject>& object : objects) {
        if (object->IsAlive() && !object->IsInWorld()) {
            throw std::logic_error(Format("the template {} cannot be destroyed", object->Path()));
        }
        // An object that is listed twice or already dying is taken only once.
        if (object->IsAlive() && !std::exchange(object->dying_, true)) {
            dying.push_back(object);
            RefreshActivity(*object, components);
        }
    }
    // The trees are disabled together before their OnDestroyed hooks begin. The exchange empties
    // the list for the next collection.
    Settle(std::exchange(components, {}));

    // Collected only now: a disable hook may have moved a child to safety.
    for (const Hold<SceneObject>& object : dying) {
        Collect(*object, components);
    }
    for (const Hold<Component>& component : components) {
        RunDestroyHook(*component);
    }
    for (const Hold<SceneObject>& object : dying) {
        // One that sits inside another of the list may already have been buried with it.
        if (object->IsAlive()) {
            RemoveFrom(Siblings(*object), *object);
            object->SetParentTransform(nullptr);
            Bury(*object);
            State().buried.emplace_back(*object);
        }
    }
}

void Lifecycle::DestroyNow(Component& component) {
    const Hold<Component> memory(component);
    if (component.IsAlive() && !component.dying_) {
        // The hook runs while the component still belongs to its object.
        RunDestroyHook(component);
        component.MarkDead();
        if (component.owner_) {
            RemoveFrom(component.owner_->components_, component);
        }
        State().buried.push_back(memory);
    }
}

void Lifecycle::RunDestroyHook(Component& component) {
    // With `dying_` set, Settle finds it inactive, stops its routines and calls OnDisabled if it
    // was running. One that never woke gets neither hook.
    if (!std::exchange(component.dying_, true) && component.awake_) {
        Settle(component);
        Guard(&component, "OnDestroyed", [&] { component.OnDestroyed(); });
    }
}

// Marks the whole tree but keeps its lists, so one Hold on the top keeps the memory of all below.
void Lifecycle::Bury(SceneObject& object) {
    object.MarkDead();
    object.inWorld_ = false;
    for (const Hold<Component>& component : object.components_) {
        component->MarkDead();
    }
    for (const Hold<SceneObject>& child : object.children_) {
        Bury(*child);
    }
}

void Lifecycle::DestroyRoots(bool keptOnesToo) {
    // Hooks of the dying may make new objects, which must not leak into the next scene.
    constexpr int kMostRounds = 8;
    // The limit ends the loop even if each round's hooks make new objects.
    for (int round = 0; round < kMostRounds; ++round) {
        std::vector<Hold<SceneObject>> doomed = State().roots;
        std::erase_if(doomed,
                      [&](const Hold<SceneObject>& root) { return root->keptAcrossScenes_ && !keptOnesToo; });
        if (doomed.empty()) {
            return;
        }
        DestroyNow(doomed);
    }
}

void Lifecycle::RunStarts() {
    Lists& lists = State();
    // OnStart may enable or add components; they go into a new batch and start in the same call.
    while (!lists.toStart.empty()) {
        Components batch = std::exchange(lists.toStart, {});
        std::stable_sort(batch.begin(), batch.end(), GoesEarlier);
        for (const Hold<Component>& component : batch) {
            // One disabled since it was queued is passed over; enabling it queues it again.
            if (component->running_ && !std::exchange(component->started_, true)) {
                // With orders 0, 0, 5 in the list, a new 0 goes in at index 2, after its equals.
                lists.started.insert(
                    std::upper_bound(lists.started.begin(), lists.started.end(), component, GoesEarlier),
                    component);
                Guard(component.Get(), "OnStart", [&] { component->OnStart(); });
            }
        }
    }
}

void Lifecycle::RunOnStarted(std::string_view what, void (Component::*hook)()) {
    // Makes sure OnStart comes before a component's first update, even if a hook of the previous
    // pass activated it.
    RunStarts();
    // The list changes only in RunStarts and FinishFrame, so no hook can disturb this walk.
    for (const Hold<Component>& component : State().started) {
        // Disabled ones stay in the list, and an earlier hook of this walk may have stopped this
        // one.
        if (component->running_) {
            Guard(component.Get(), what, [&] { (component.Get()->*hook)(); });
        }
    }
}

void Lifecycle::RunFixedSteps() {
    RunStarts();
    while (Time::TakeFixedStep()) {
        RunOnStarted("OnFixedStep", &Component::OnFixedStep);
    }
}

void Lifecycle::RunUpdates() {
    RunOnStarted("OnUpdate", &Component::OnUpdate);
}

void Lifecycle::RunLateUpdates() {
    RunOnStarted("OnLateUpdate", &Component::OnLateUpdate);
}

void Lifecycle::FinishFrame() {
    Lists& lists = State();
    // Destroy hooks may ask for more destruction, which is done in this same call.
    while (!lists.toDestroy.empty()) {
        for (const Ref<Object>& doomed : std::exchange(lists.toDestroy, {})) {
            Guard(doomed.Get(), "Destroy", [&] {
                if (const Ref<SceneObject> object = doomed.As<SceneObject>()) {
                    object->DestroyNow();
                } else if (const Ref<Component> component = doomed.As<Component>()) {
                    component->DestroyNow();
                }
            });
        }
    }
    if (!lists.buried.empty()) {
        // The dead must leave this list as well, or its Holds would keep their memory.
        std::erase_if(lists.started, [](const Hold<Component>& component) { return !component->IsAlive(); });
        lists.buried.clear();
    }
}

void Lifecycle::NotifyAwake(std::string_view what, const std::function<void(Component&)>& hook) {
    Components components;
    for (const Hold<SceneObject>& root : State().roots) {
        Collect(*root, components);
    }
    for (const Hold<Component>& component : components) {
        // Checked at each turn, since an earlier hook may have destroyed or deactivated it.
        // IsAlive comes first because `Owner` throws after destruction. Disabled components are
        // told too.
        if (component->IsAlive() && component->awake_ && component->Owner().activeInWorld_) {
            Guard(component.Get(), what, [&] { hook(*component); });
        }
    }
}

void Lifecycle::NotifyFocus(bool focused) {
    NotifyAwake("OnFocusChanged", [&](Component& component) { component.OnFocusChanged(focused); });
}

void Lifecycle::NotifyPause(bool paused) {
    NotifyAwake("OnPauseChanged", [&](Component& component) { component.OnPauseChanged(paused); });
}

void Lifecycle::NotifyQuit() {
    NotifyAwake("OnQuit", [](Component& component) { component.OnQuit(); });
}

} // namespace wenla
