/// Arithmetic on points that the engine leaves to the game.
#pragma once

#include "engine/core/geometry.h"

namespace wenla {

class VectorExtension {
public:
    /// How far along the segment `value` lies: not clamped, and a half for a segment of no length.
    static constexpr float InverseLerp(Vec2 from, Vec2 to, Vec2 value) {
        constexpr float kNoLengthSquared = 1e-10f;
        const Vec2 span = to - from;
        return span.SquaredLength() < kNoLengthSquared ? 0.5f
                                                       : Dot(value - from, span) / span.SquaredLength();
    }
};

} // namespace wenla
