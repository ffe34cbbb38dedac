/// Runs routines that must go on while their own object is inactive, but end with the scene.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class SceneRoutineHost final : public Component {
public:
    /// The present scene's, made on first use.
    static SceneRoutineHost& Current();
};

} // namespace wenla
