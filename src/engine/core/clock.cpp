/*
 * Advances the game's time from what the host reports and answers every query from one shared
 * Clocks record. BeginFrame comes first in a frame; then TakeFixedStep is called until it returns
 * false. That last call matters, because it is what turns Delta back from the fixed step to the
 * frame's own length.
 */
#include "engine/core/clock.h"

#include "engine/core/maths.h"
#include "engine/core/per_run.h"

namespace wenla {

namespace {

/// After a stall the game goes on from where it was, and does not leap.
constexpr double kLongestFrame = 1.0 / 3;
// A step of zero would always be due, and the loop over TakeFixedStep would never end.
constexpr float kShortestFixedStep = 0.001f;

struct Clocks {
    FrameTime frame;
    std::int64_t frameCount = 0;
    double now = 0;
    double real = 0;
    double owedToFixedSteps = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    float fixedStep = Time::kDefaultFixedStep;
    bool inFixedStep = false;
};

Clocks& State() {
    return PerRun<Clocks>();
}

} // namespace

float Time::Delta() {
    return State().inFixedStep ? State().fixedStep : State().delta;
}

float Time::UnscaledDelta() {
    return State().unscaledDelta;
}

double Time::Now() {
    return State().now;
}

double Time::Real() {
    return State().real;
}

std::int64_t Time::FrameCount() {
    return State().frameCount;
}

DateTime Time::WallClock() {
    return State().frame.utc.AddSeconds(State().frame.utcOffsetSeconds);
}

DateTime Time::WallClockUtc() {
    return State().frame.utc;
}

float Time::Scale() {
    return State().scale;
}

void Time::SetScale(float scale) {
    // A negative scale counts as 0, so game time never runs backwards.
    State().scale = Max(0.f, scale);
}

float Time::FixedStep() {
    return State().fixedStep;
}

void Time::SetFixedStep(float seconds) {
    State().fixedStep = Max(kShortestFixedStep, seconds);
}

void Time::SetWallClock(const FrameTime& frame) {
    State().frame = frame;
}

void Time::BeginFrame(const FrameTime& frame) {
    Clocks& clocks = State();
    // Only Real counts a stall in full: after 2 seconds it gains 2, while Now gains a third of a
    // second at scale 1. A negative elapsed time counts as 0 in both.
    const double step = Clamp(frame.elapsed, 0.0, kLongestFrame);
    clocks.frame = frame;
    ++clocks.frameCount;
    clocks.real += Max(0.0, frame.elapsed);
    clocks.now += step * clocks.scale;
    clocks.owedToFixedSteps += step * clocks.scale;
    clocks.unscaledDelta = static_cast<float>(step);
    clocks.delta = static_cast<float>(step * clocks.scale);
}

bool Time::TakeFixedStep() {
    Clocks& clocks = State();
    // What is left over waits for later frames: with 0.05 owed and a step of 0.02, two steps run
    // and about 0.01 stays owed.
    clocks.inFixedStep = clocks.owedToFixedSteps >= clocks.fixedStep;
    if (clocks.inFixedStep) {
        clocks.owedToFixedSteps -= clocks.fixedStep;
    }
    return clocks.inFixedStep;
}

} // namespace wenla
