/// The base of every behaviour that a scene object can carry.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/scene_object.h"

namespace wenla {

/// Its life: services are injected, `OnWake` and `OnEnabled` run inside the call that activates it, and
/// `OnStart` later, before its first update. A hook that throws is logged, and ends only that call.
class Component : public Object {
public:
    /// Throws once that object is destroyed.
    SceneObject& Owner() const { return *owner_; }
    /// The name of its object.
    const std::string& Name() const { return Owner().Name(); }
    const TypeInfo& Type() const { return *type_; }
    std::string Label() const override;

    Vec2 Position() const { return Owner().Position(); }
    void SetPosition(Vec2 position) const { Owner().SetPosition(position); }
    /// Another component of the same object.
    template <class T>
    Ref<T> Get() const {
        return Owner().template Get<T>();
    }

    bool IsEnabled() const { return enabled_; }
    /// A disabled component gets no updates; its routines and timed calls go on.
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the world: from `OnEnabled` until `OnDisabled`.
    bool IsRunning() const { return running_; }
    bool IsAwake() const { return awake_; }

    /// Runs it to its first wait. It stops when this object is deactivated or this component destroyed,
    /// and does not start, with a warning, on an inactive object.
    TaskHandle StartRoutine(Routine routine);
    void StopRoutines();

    /// In game time. Timed calls survive deactivation and end with the component.
    TaskHandle CallAfter(float seconds, Callback<> call);
    TaskHandle CallEvery(float firstDelay, float interval, Callback<> call);
    void CancelCalls();

    /// This component alone, at the end of the frame; `Owner().Destroy()` takes the whole object.
    void Destroy();
    void DestroyNow();

    static void Describe(TypeTable<Component>& type);

protected:
    /// Once, when its object is first active, even if the component is disabled.
    virtual void OnWake() {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisabled() {}
    /// Only if it woke. Objects that die with it can still be touched.
    virtual void OnDestroyed() {}

    /// Its object has a new parent, or an ancestor has. Also while inactive.
    virtual void OnParentChanged(Keep) {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class Lifecycle;

    Ref<SceneObject> owner_;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool injected_ = false;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    bool dying_ = false;
};

} // namespace wenla
