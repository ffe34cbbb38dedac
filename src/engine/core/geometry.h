/// Points, rectangles and 2D transformations. Y runs up; angles are degrees, counter-clockwise.
#pragma once

#include "engine/core/maths.h"

#include <optional>
#include <string>

namespace wenla {

struct Vec2 {
    float x = 0;
    float y = 0;

    static constexpr Vec2 All(float value) { return {value, value}; }
    /// The unit vector at that angle from the x axis.
    static Vec2 FromAngle(float degrees);

    constexpr float SquaredLength() const { return x * x + y * y; }
    float Length() const { return __builtin_sqrtf(SquaredLength()); }
    /// Zero stays zero.
    Vec2 Normalized() const;
    Vec2 Rotated(float degrees) const;
    /// From the x axis, in (-180, 180].
    float Angle() const;
    constexpr Vec2 WithX(float value) const { return {value, y}; }
    constexpr Vec2 WithY(float value) const { return {x, value}; }
    std::string ToText() const;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator/(Vec2 other) const { return {x / other.x, y / other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vec2& operator/=(float divisor) { return *this = *this / divisor; }
};

constexpr Vec2 operator*(float factor, Vec2 vector) {
    return vector * factor;
}
constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
/// The turn from one direction to the other, in [-180, 180]; 0 when either is zero.
float SignedAngle(Vec2 from, Vec2 to);
/// Lands exactly.
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);

struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vec2 Size() const { return max - min; }
    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    /// The point at these fractions of the width and height.
    constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    constexpr bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
    constexpr bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    constexpr bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
    }
    constexpr Rect Including(Vec2 point) const {
        return {{Min(min.x, point.x), Min(min.y, point.y)}, {Max(max.x, point.x), Max(max.y, point.y)}};
    }
    constexpr Rect Union(const Rect& other) const { return Including(other.min).Including(other.max); }
    constexpr Rect Intersection(const Rect& other) const {
        return {{Max(min.x, other.min.x), Max(min.y, other.min.y)},
                {Min(max.x, other.max.x), Min(max.y, other.max.y)}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Scales, turns and moves: a point p becomes `xAxis * p.x + yAxis * p.y + offset`.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 offset;

    static Affine From(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + offset; }
    /// The upright bounds of the transformed rectangle.
    Rect Apply(const Rect& rect) const;
    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.offset)};
    }
    constexpr float Determinant() const { return Cross(xAxis, yAxis); }
    /// None when an axis is scaled to nothing.
    std::optional<Affine> Inverse() const;
    constexpr bool operator==(const Affine&) const = default;
};

} // namespace wenla
