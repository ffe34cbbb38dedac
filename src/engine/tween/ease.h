/// The curves by which tweens and clips speed up and slow down.
#pragma once

#include "engine/core/enums.h"

namespace wenla {

// clang-format off
/// `Step` stays at the start and jumps at the end. The families keep this order: `Eased` counts on it.
WENLA_ENUM(Ease, Linear, Step,
           InSine, OutSine, InOutSine,
           InQuad, OutQuad, InOutQuad,
           InCubic, OutCubic, InOutCubic,
           InQuart, OutQuart, InOutQuart,
           InQuint, OutQuint, InOutQuint,
           InBack, OutBack, InOutBack,
           InElastic, OutElastic, InOutElastic,
           InBounce, OutBounce, InOutBounce)
// clang-format on

/// Exactly 0 at or before 0 and exactly 1 at or after 1; the back and elastic eases overshoot in between.
float Eased(Ease ease, float progress);

} // namespace wenla
