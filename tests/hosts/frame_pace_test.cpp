/*
 * Feeds FramePace invented times, so no real clock is involved, and checks the frame period it
 * proposes at a rate of 60. Drew reports the share of the picture that changed, Touched reports a
 * finger, and Period answers for a given moment.
 */
#include "hosts/common/frame_pace.h"

#include <gtest/gtest.h>

namespace wenla {
namespace {

constexpr double kFull = 1.0 / 60;
constexpr double kHalf = 2.0 / 60;
constexpr double kThird = 3.0 / 60;

/// A menu where a title bobs and a button pulses: a fifth of the picture changes each frame.
FramePace SlowLoopsFor(double seconds) {
    FramePace pace;
    for (double now = 0; now < seconds; now += kFull) {
        pace.Drew(now, 0.2f);
    }
    return pace;
}

TEST(FramePace, SlowsDownOnlyWhileNothingIsTouchedAndLittleMoves) {
    EXPECT_DOUBLE_EQ(SlowLoopsFor(1).Period(1, 60), kFull);
    EXPECT_DOUBLE_EQ(SlowLoopsFor(2).Period(2, 60), kHalf);
    EXPECT_DOUBLE_EQ(SlowLoopsFor(7).Period(7, 60), kThird) << "a screen left alone slows down once more";

    FramePace touched = SlowLoopsFor(2);
    // The quiet time starts anew at 2, so the half rate returns at 4 and the third at 9, two and
    // seven seconds later.
    touched.Touched(2);
    EXPECT_DOUBLE_EQ(touched.Period(2, 60), kFull) << "a touch brings the full rate back at once";
    EXPECT_DOUBLE_EQ(touched.Period(3, 60), kFull);
    EXPECT_DOUBLE_EQ(touched.Period(4, 60), kHalf);
    EXPECT_DOUBLE_EQ(touched.Period(9, 60), kThird);

    FramePace moving = SlowLoopsFor(2);
    // The busy frame at 2 still counts at 2.1, although that frame changed nothing.
    moving.Drew(2, 0.9f);
    EXPECT_DOUBLE_EQ(moving.Period(2, 60), kFull) << "a cut scene or a transition keeps the full rate";
    moving.Drew(2.1, 0);
    EXPECT_DOUBLE_EQ(moving.Period(2.1, 60), kFull);
    EXPECT_DOUBLE_EQ(moving.Period(5, 60), kHalf) << "the stillness counts from the last busy frame";
}

} // namespace
} // namespace wenla
