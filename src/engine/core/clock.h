/// The game's clocks. All of them come from the host, so a run can be replayed exactly.
#pragma once

#include "engine/core/date_time.h"

namespace wenla {

/// What the host knows of time at the start of a frame.
struct FrameTime {
    /// Real seconds since the frame before.
    double elapsed = 1.0 / 60;
    /// The wall clock, in UTC.
    DateTime utc;
    int utcOffsetSeconds = 0;
};

class Time {
public:
    static constexpr float kDefaultFixedStep = 0.02f;

    /// Game seconds that this frame (or, in a fixed step, that step) covers.
    static float Delta();
    /// As `Delta`, whatever the scale.
    static float UnscaledDelta();
    /// Game seconds since launch.
    static double Now();
    static double Real();
    static std::int64_t FrameCount();

    static DateTime WallClock();
    static DateTime WallClockUtc();

    /// How fast game time runs: 0 stops it.
    static float Scale();
    static void SetScale(float scale);
    static float FixedStep();
    static void SetFixedStep(float seconds);

    // For the engine's frame.
    static void SetWallClock(const FrameTime& frame);
    static void BeginFrame(const FrameTime& frame);
    /// True, and `Delta` is the fixed step, while another one is due in this frame.
    static bool TakeFixedStep();
};

} // namespace wenla
