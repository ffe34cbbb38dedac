/// The run's random numbers: the same seed gives the same ones on every host.
#pragma once

#include "engine/core/geometry.h"

#include <cstdint>

namespace wenla {

/// A generator of its own, for decoration that must not disturb the game's draws.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : state_(seed) {}

    std::uint32_t Bits();
    /// Excludes `high`; gives `low` when the two are equal.
    int Int(int low, int high);
    /// Includes `high`.
    float Float(float low = 0, float high = 1);
    Vec2 InUnitCircle();

private:
    std::uint64_t state_;
};

class Random {
public:
    static void Seed(std::uint64_t seed) { Stream() = RandomStream(seed); }
    /// Excludes `high`; gives `low` when the two are equal.
    static int Int(int low, int high) { return Stream().Int(low, high); }
    /// Includes `high`.
    static float Float(float low = 0, float high = 1) { return Stream().Float(low, high); }
    static Vec2 InUnitCircle() { return Stream().InUnitCircle(); }
    static RandomStream& Stream();
};

} // namespace wenla
