/// A base for a component that exists only once: `class Clock : public Singleton<Clock>`.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

template <class T>
class Singleton : public Component {
public:
    /// Only a root object is kept.
    bool dontDestroyOnLoad = true;

    static Ref<T> I() { return instance_; }

protected:
    /// For the one that is accepted.
    virtual void OnSingletonAwake() {}

private:
    void OnWake() final {
        if (instance_) {
            Owner().DestroyNow();
            return;
        }
        instance_ = static_cast<T*>(this);
        if (dontDestroyOnLoad && !Owner().Parent()) {
            Owner().KeepAcrossScenes();
        }
        OnSingletonAwake();
    }

    static inline Ref<T> instance_;
};

} // namespace wenla
