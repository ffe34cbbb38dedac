/// The one place that decides when hooks run: waking, starting, updating and destroying. For the engine;
/// game code uses `World`, `SceneObject` and `Component`.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Lifecycle {
public:
    // Building a tree outside the world, where nothing wakes.
    static Hold<SceneObject> NewObject(std::string name, SceneObject* parent);
    static Component& NewComponent(SceneObject& owner, const TypeInfo& type);
    /// Its references are remapped, but `OnLoaded` has not run.
    static Hold<SceneObject> Copy(const SceneObject& source);
    /// Runs `OnLoaded` on a finished tree, parents first.
    static void FinishLoading(SceneObject& root);

    /// Puts built trees into the world, under `parent` or as roots; they stay asleep until `Wake`.
    static void Attach(SceneObject& root, SceneObject* parent);
    /// Injects all their components, then wakes and enables the active ones.
    static void Wake(const std::vector<Hold<SceneObject>>& roots);

    static Component& AddComponent(SceneObject& owner, const TypeInfo& type);
    static void SetActive(SceneObject& object, bool active);
    static void SetEnabled(Component& component, bool enabled);
    static void SetParent(SceneObject& object, SceneObject* parent, Keep keep);
    static void KeepAcrossScenes(SceneObject& object);
    /// Its parent's children, or the world's roots.
    static std::vector<Hold<SceneObject>>& Siblings(const SceneObject& object);
    static const std::vector<Hold<SceneObject>>& Roots();

    static void DestroyLater(Object& objectOrComponent);
    static void DestroyNow(const std::vector<Hold<SceneObject>>& objects);
    static void DestroyNow(Component& component);
    static void DestroyRoots(bool keptOnesToo);

    // The steps of a frame.
    static void LoadRequestedScene();
    static void RunStarts();
    static void RunFixedSteps();
    static void RunUpdates();
    static void RunLateUpdates();
    static void FinishFrame();

    static void NotifyFocus(bool focused);
    static void NotifyPause(bool paused);
    static void NotifyQuit();

private:
    using Components = std::vector<Hold<Component>>;

    static void Collect(const SceneObject& object, Components& components);
    static void RefreshActivity(SceneObject& object, Components& changed);
    static void Settle(Components components);
    static void Settle(Component& component);
    static void InjectOnce(Component& component);
    static void RunDestroyHook(Component& component);
    static void Bury(SceneObject& object);
    static void RunOnStarted(std::string_view what, void (Component::*hook)());
    static void NotifyAwake(std::string_view what, const std::function<void(Component&)>& hook);
};

} // namespace wenla
