#include "hosts/common/frame_pace.h"

namespace wenla {
namespace {

/// So that the full rate is there for the whole of a gesture, and for what it sets off.
constexpr double kStillSeconds = 1.5;
/// Up to as much as the software backend repaints in part.
constexpr float kMostChangeOfASlowLoop = 0.65f;
constexpr int kIdleSlowdown = 2;

} // namespace

void FramePace::Drew(double now, float changedShare) {
    if (changedShare > kMostChangeOfASlowLoop) {
        lastBusy_ = now;
    }
}

bool FramePace::IsIdle(double now) const {
    return now - lastInput_ >= kStillSeconds && now - lastBusy_ >= kStillSeconds;
}

double FramePace::Period(double now, int framesPerSecond) const {
    return (IsIdle(now) ? kIdleSlowdown : 1) / static_cast<double>(framesPerSecond);
}

} // namespace wenla
