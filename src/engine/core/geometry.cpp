/*
 * Turns, measures, inverts and prints vectors and transforms. Degrees become radians only in
 * FromAngle, on which Rotated and Affine::From build, and turn back only in Angle, which
 * SignedAngle shares.
 */
#include "engine/core/geometry.h"

#include "engine/core/format.h"

#include <cmath>

namespace wenla {

Vec2 Vec2::FromAngle(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

Vec2 Vec2::Normalized() const {
    const float length = Length();
    return length > 0 ? *this / length : Vec2{};
}

Vec2 Vec2::Rotated(float degrees) const {
    const Vec2 turn = FromAngle(degrees);
    return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
}

float Vec2::Angle() const {
    return std::atan2(y, x) / kRadiansPerDegree;
}

std::string Vec2::ToText() const {
    return Format("({}, {})", x, y);
}

float SignedAngle(Vec2 from, Vec2 to) {
    // Dot and cross are the turn's cosine and sine times the same lengths, so nothing needs
    // normalizing: (1, 0) to (0, 2) gives (0, 2), hence 90.
    return from == Vec2{} || to == Vec2{} ? 0 : Vec2{Dot(from, to), Cross(from, to)}.Angle();
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    const float distance = Distance(current, target);
    // The zero test matters for a negative step, which moves away from the target and would
    // otherwise divide by zero.
    return distance <= maxStep || distance == 0 ? target
                                                : current + (target - current) * (maxStep / distance);
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 direction = Vec2::FromAngle(degrees);
    return {direction * scale.x, Vec2{-direction.y, direction.x} * scale.y, position};
}

Rect Affine::Apply(const Rect& rect) const {
    // All four corners count, since a turn can make any of them the outermost.
    const Vec2 corner = Apply(rect.min);
    return Rect{corner, corner}
        .Including(Apply(rect.max))
        .Including(Apply(Vec2{rect.min.x, rect.max.y}))
        .Including(Apply(Vec2{rect.max.x, rect.min.y}));
}

std::optional<Affine> Affine::Inverse() const {
    const float determinant = Determinant();
    // Also refuses subnormal, infinite and not-a-number determinants.
    if (!std::isnormal(determinant)) {
        return std::nullopt;
    }
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    inverse.offset = -inverse.ApplyToVector(offset);
    return inverse;
}

} // namespace wenla
