/*
 * Runs a step once a frame, on real or scaled time, until the duration has passed.
 */
#include "ads/backfill/animate.h"

#include "engine/core/clock.h"
#include "engine/core/maths.h"

namespace wenla {

namespace {

Routine Run(float seconds, Animate::Step action, float (*frameTime)()) {
    float time = 0;
    do {
        co_await NextFrame();
        time += frameTime();
        // With 0.2 seconds and frames of 0.15, the steps report 0.75 and then 1.
        action(time, InverseLerp(0, seconds, time));
    } while (time < seconds);
}

} // namespace

Routine Animate::DoRealTime(float seconds, Step action) {
    return Run(seconds, std::move(action), Time::UnscaledDelta);
}

Routine Animate::DoScaledTime(float seconds, Step action) {
    return Run(seconds, std::move(action), Time::Delta);
}

} // namespace wenla
