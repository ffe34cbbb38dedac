/// Keeps its object, and all that is below it, for the whole run.
#pragma once

#include "shell/util/singleton.h"

namespace wenla {

class MetaStuff final : public Component {
public:
    static inline Ref<MetaStuff> Instance;

private:
    void OnWake() override { ClaimPersistentSingleton(Instance, *this); }
};

} // namespace wenla
