#include "hosts/common/frame_pace.h"

#include <algorithm>

namespace wenla {
namespace {

/// So that the full rate is there for the whole of a gesture, and for what it sets off.
constexpr double kStillSeconds = 1.5;
/// Up to as much as the software backend repaints in part.
constexpr float kMostChangeOfASlowLoop = 0.65f;
constexpr int kIdleSlowdown = 2;
/// Left longer, as a screen that waits for a child to come back, it slows down once more.
constexpr double kLongStillSeconds = 6;
constexpr int kLongIdleSlowdown = 3;

} // namespace

void FramePace::Drew(double now, float changedShare) {
    if (changedShare > kMostChangeOfASlowLoop) {
        lastBusy_ = now;
    }
}

double FramePace::StillFor(double now) const {
    return now - std::max(lastInput_, lastBusy_);
}

bool FramePace::IsIdle(double now) const {
    return StillFor(now) >= kStillSeconds;
}

double FramePace::Period(double now, int framesPerSecond) const {
    const double still = StillFor(now);
    const int slowdown = still >= kLongStillSeconds ? kLongIdleSlowdown
                         : still >= kStillSeconds   ? kIdleSlowdown
                                                    : 1;
    return slowdown / static_cast<double>(framesPerSecond);
}

} // namespace wenla
