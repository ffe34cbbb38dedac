/*
 * Creates, copies and finds objects, and changes scenes. New trees are built outside the world,
 * attached, and only then woken, so hooks run on a tree that is already in place. `LoadScene`
 * merely queues a request in state kept by `PerRun`; `LoadRequestedScene` later takes one request,
 * replaces the scene and reports the outcome. Searches go through the roots in order, each
 * depth-first with parents before children.
 */
#include "engine/scene/world.h"

#include "engine/assets/assets.h"
#include "engine/assets/document_reader.h"
#include "engine/core/guard.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/lifecycle.h"

namespace wenla {

namespace {

struct SceneRequest {
    std::string key;
    // Receives the reason for a failure, or an empty text on success.
    Callback<const std::string&> onDone;
};

struct Scenes {
    std::string name;
    // Oldest first. Repeated keys are kept, so asking twice for a scene loads it twice.
    std::vector<SceneRequest> requests;
};

Ref<SceneObject> FindNamedBelow(SceneObject& object, std::string_view name, Search search) {
    // An inactive object hides its whole subtree from an active-only search, even children whose
    // own switch is on.
    if (search == Search::ActiveOnly && !object.IsActive()) {
        return {};
    }
    if (object.Name() == name) {
        return object;
    }
    for (const Hold<SceneObject>& child : object.ChildList()) {
        if (Ref<SceneObject> found = FindNamedBelow(*child, name, search)) {
            return found;
        }
    }
    return {};
}

void FindTaggedBelow(SceneObject& object, std::string_view tag, std::vector<Ref<SceneObject>>& found) {
    if (!object.IsActive()) {
        return;
    }
    if (object.Tag() == tag) {
        found.push_back(object);
    }
    for (const Hold<SceneObject>& child : object.ChildList()) {
        FindTaggedBelow(*child, tag, found);
    }
}

/// Returns the reason when it cannot.
std::string ReplaceScene(const std::string& key) {
    const std::optional<std::string> id = Assets::Store().IdOf(key);
    const Value* document = id ? Assets::Store().Document(*id) : nullptr;
    if (!document || !IsSceneDocument(*document)) {
        // A known id without a document gives the first message. An unknown key, or a document
        // that is not a scene, gives the second.
        return Format(id && !document ? "the scene '{}' is not on the device" : "there is no scene '{}'",
                      key);
    }
    // Built before the old scene goes, so that a failure leaves the player somewhere.
    std::vector<Hold<SceneObject>> roots;
    const Value* address = document->Find("address");
    std::string name = address ? address->AsText() : *id;
    try {
        roots = DocumentReader().ReadScene(*document);
    } catch (const std::exception& error) {
        return error.what();
    }

    // Spares the roots marked by `KeepAcrossScenes`. Up to here a failure has left the old scene
    // untouched; from here on there is no way back to it.
    Lifecycle::DestroyRoots(false);
    // Set before `Wake`, so that waking components already read the new name from `SceneName`.
    PerRun<Scenes>().name = name;
    for (const Hold<SceneObject>& root : roots) {
        Lifecycle::Attach(*root, nullptr);
    }
    // Wakes the roots together after all are attached, so a hook in the first root can already
    // find objects in the last.
    Lifecycle::Wake(roots);
    World::sceneLoaded.Raise(name);
    return {};
}

} // namespace

SceneObject& World::Create(std::string name, Ref<SceneObject> parent) {
    const Hold<SceneObject> object = Lifecycle::NewObject(std::move(name), nullptr);
    object->SetLayer(parent ? parent->GetLayer() : Layer());
    Lifecycle::Attach(*object, parent.Get());
    Lifecycle::Wake({object});
    return *object;
}

SceneObject& World::Instantiate(const SceneObject& source, Ref<SceneObject> parent,
                                const Callback<SceneObject&>& beforeWake) {
    // The order matters: attaching first lets `OnLoaded` see the parent, and `beforeWake` then
    // adjusts a loaded copy before any of its components wake.
    const Hold<SceneObject> copy = Lifecycle::Copy(source);
    Lifecycle::Attach(*copy, parent.Get());
    Lifecycle::FinishLoading(*copy);
    beforeWake(*copy);
    Lifecycle::Wake({copy});
    return *copy;
}

SceneObject& World::InstantiateAt(const SceneObject& source, Vec2 position, Ref<SceneObject> parent) {
    // The position is in the world, which works because the copy already has its parent: under a
    // plain parent at (100, 0), (130, 20) becomes local (30, 20). Below a parent scaled to
    // nothing, the copy keeps the source's local place.
    return Instantiate(source, std::move(parent), [&](SceneObject& copy) { copy.SetPosition(position); });
}

Component& World::InstantiateOwner(const Component& source, Ref<SceneObject> parent,
                                   const Callback<SceneObject&>& beforeWake) {
    // The twin is matched by its place in the list, so `Copy` must keep the order of components.
    const int index = IndexOf(source.Owner().GetAll<Component>(), &source);
    Component* twin = nullptr;
    Instantiate(source.Owner(), std::move(parent), [&](SceneObject& copy) {
        // Taken before `beforeWake` and the waking hooks, which could add or remove components and
        // shift the index.
        twin = copy.ComponentList().at(index).Get();
        beforeWake(copy);
    });
    return *twin;
}

std::vector<Ref<SceneObject>> World::Roots() {
    return RootsFor(Search::IncludeInactive);
}

std::vector<Ref<SceneObject>> World::RootsFor(Search search) {
    std::vector<Ref<SceneObject>> roots;
    for (const Hold<SceneObject>& root : Lifecycle::Roots()) {
        if (root->IsActiveInWorld() || search == Search::IncludeInactive) {
            roots.emplace_back(*root);
        }
    }
    return roots;
}

std::vector<Ref<SceneObject>> World::FindTagged(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    for (const Hold<SceneObject>& root : Lifecycle::Roots()) {
        FindTaggedBelow(*root, tag, found);
    }
    return found;
}

Ref<SceneObject> World::FindNamed(std::string_view name, Search search) {
    for (const Hold<SceneObject>& root : Lifecycle::Roots()) {
        if (Ref<SceneObject> found = FindNamedBelow(*root, name, search)) {
            return found;
        }
    }
    return {};
}

const std::string& World::SceneName() {
    return PerRun<Scenes>().name;
}

bool World::HasScene(std::string_view key) {
    const std::optional<std::string> id = Assets::Store().IdOf(key);
    const Value* document = id ? Assets::Store().Document(*id) : nullptr;
    // Makes the same checks as `ReplaceScene` but does not read the scene, so a load can still
    // fail after this says true.
    return document && IsSceneDocument(*document);
}

void World::LoadScene(std::string key, Callback<const std::string&> onDone) {
    PerRun<Scenes>().requests.push_back({std::move(key), std::move(onDone)});
}

void Lifecycle::LoadRequestedScene() {
    std::vector<SceneRequest>& requests = PerRun<Scenes>().requests;
    if (requests.empty()) {
        return;
    }
    // One a frame, so that every scene gets to start.
    const SceneRequest request = std::move(requests.front());
    // Taken off the queue before the load, because hooks that run during it may call `LoadScene`
    // and make the vector move its elements.
    requests.erase(requests.begin());
    const std::string error = ReplaceScene(request.key);
    // Logged only when there is no callback to receive the error.
    if (!error.empty() && !request.onDone) {
        Log::Error("Cannot load a scene: {}", error);
    }
    Guard(nullptr, "the end of a scene load", [&] { request.onDone(error); });
}

} // namespace wenla
