/// Fades all the sprites and images of an object together.
#pragma once

#include "engine/core/callback.h"
#include "engine/tween/tween.h"

namespace wenla {

class SceneObject;

class TweenXtsVexa {
public:
    /// Those on and below `target` that are active now, linearly. It ends with the last of the sprites.
    static Tween DOChangeAlphas(const SceneObject& target, float alphaFrom, float alphaTo, float time,
                                Callback<> completeCallback = {});
};

} // namespace wenla
