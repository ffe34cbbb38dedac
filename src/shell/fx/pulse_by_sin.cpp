/*
 * Advances a phase each frame and maps its sine to a scale between the two sizes.
 */
#include "shell/fx/pulse_by_sin.h"

#include "engine/core/clock.h"
#include "engine/types/type_table.h"

#include <cmath>

namespace wenla {

void PulseBySin::Describe(TypeTable<PulseBySin>& type) {
    type.Field("start", &PulseBySin::start)
        .Field("target", &PulseBySin::target)
        .Field("time", &PulseBySin::time)
        .Field("useUnscaledTime", &PulseBySin::useUnscaledTime);
}

void PulseBySin::OnUpdate() {
    const float seconds = useUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Wrapping keeps the phase small, so the float does not lose precision over time.
    phase_ = Repeat(phase_ + seconds * time * 2 * kPi, 2 * kPi);
    // Phase 0 gives 0.5, midway between the sizes.
    Owner().SetLocalScale(Lerp(start, target, (std::sin(phase_) + 1) / 2));
}

} // namespace wenla
