/*
 * Draws repeatable numbers by stepping one 64-bit state in Bits. Int and Float take one step and
 * InUnitCircle two, so an added draw shifts all later ones in its stream.
 */
#include "engine/core/random.h"

#include "engine/core/per_run.h"

#include <cmath>

namespace wenla {

// The standard distributions differ between libraries, so these are written out (SplitMix64).
std::uint32_t RandomStream::Bits() {
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

int RandomStream::Int(int low, int high) {
    const std::int64_t span = std::int64_t{high} - low;
    // Scales 32 random bits to the span: for 10, the bits 0x80000000 give 5.
    const auto step = static_cast<std::int64_t>(static_cast<std::uint64_t>(Abs(span)) * Bits() >> 32);
    return static_cast<int>(span < 0 ? low - step : low + step);
}

float RandomStream::Float(float low, float high) {
    constexpr std::uint32_t kSteps = (1 << 24) - 1;
    return LerpUnclamped(low, high, static_cast<float>(Bits() & kSteps) / kSteps);
}

Vec2 RandomStream::InUnitCircle() {
    const float angle = Float(0, 360);
    // The root spreads points evenly by area: a draw of 0.25 gives radius 0.5.
    return Vec2::FromAngle(angle) * std::sqrt(Float());
}

RandomStream& Random::Stream() {
    return PerRun<RandomStream>();
}

} // namespace wenla
