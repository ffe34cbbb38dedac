/// The rule of the components that exist only once: the first to wake stays.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

/// Makes `self` the instance, or destroys its object when there is one already. Says whether it stayed.
template <class T>
bool ClaimSingleton(Ref<T>& instance, T& self) {
    if (instance && instance != &self) {
        self.Owner().Destroy();
        return false;
    }
    instance = self;
    return true;
}

/// The same for one that outlives its scene.
template <class T>
bool ClaimPersistentSingleton(Ref<T>& instance, T& self) {
    if (!ClaimSingleton(instance, self)) {
        return false;
    }
    self.Owner().KeepAcrossScenes();
    return true;
}

} // namespace wenla
