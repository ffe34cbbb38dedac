/*
 * Rounds to integers through TruncateToInt, and wraps values and angles through Repeat.
 */
#include "engine/core/maths.h"

#include <cmath>
#include <limits>

namespace wenla {

int TruncateToInt(float value) {
    using Limits = std::numeric_limits<int>;
    // Clamped as double, because a float cannot hold the largest int and would round it up out of
    // range.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to `length` itself, which becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    return length - Abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 10 to 350, 340 becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
    constexpr float kTolerance = 1e-6f;
    return Abs(a - b) <= kTolerance * Max(1.f, Max(Abs(a), Abs(b)));
}

} // namespace wenla
