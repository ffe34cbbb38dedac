/// Routines that report their progress every frame.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/routine.h"

namespace wenla {

class Animate {
public:
    /// Gets the time so far and the progress: first on the next frame, and last with 1.
    using Step = Callback<float, float>;

    static Routine DoRealTime(float seconds, Step action);
    static Routine DoScaledTime(float seconds, Step action);
};

} // namespace wenla
