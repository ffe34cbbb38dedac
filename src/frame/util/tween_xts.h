/// Changes the alpha or colour of a sprite, image or label, at once or linearly over time.
#pragma once

#include "engine/core/color.h"
#include "engine/tween/tween.h"

namespace wenla {

class Tinted;

/// A time of a millisecond or less sets it at once, gives no tween and skips the callback.
class TweenXts {
public:
    /// Keeps the red, green and blue of the call for as long as it runs, over any change made meanwhile.
    static Tween SetAlpha(Tinted& target, float alpha, float time = 0, Callback<> completeCallback = {});
    static Tween SetColor(Tinted& target, Color color, float time = 0, Callback<> completeCallback = {});
};

} // namespace wenla
