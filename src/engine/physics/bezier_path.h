/// A smooth line for things to travel along or to be drawn on.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Shape;

/// Points and distances are in the world, `LocalPoints` aside.
class BezierPath final : public Component {
public:
    /// A path of a drawing, or else `curve`.
    Ref<Shape> shape;
    /// A start, then two handles and an end for each segment.
    std::vector<Vec2> curve;

    /// Close enough together to draw it with straight lines. A closed path ends on its first point.
    const std::vector<Vec2>& LocalPoints() const;
    float Length() const;
    /// By the share of its length, clamped to 0..1.
    Vec2 PointAt(float fraction) const;

    // Distances wrap round at both ends.
    Vec2 PointAtDistance(float distance) const;
    Vec2 DirectionAtDistance(float distance) const;
    /// To the right of the direction.
    Vec2 NormalAtDistance(float distance) const;

    Vec2 ClosestPoint(Vec2 point) const { return PlaceAt(ClosestDistance(point)).point; }
    /// How far along the path `ClosestPoint` lies.
    float ClosestDistance(Vec2 point) const;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<BezierPath>& type);

private:
    struct Place {
        Vec2 point;
        Vec2 direction;
    };
    struct Station {
        Vec2 point;
        float distance = 0;
    };

    const std::vector<Station>& Stations() const;
    Place PlaceAt(float distance) const;
    float Wrapped(float distance) const;

    mutable std::vector<Vec2> localPoints_;
    mutable std::vector<Station> stations_;
    mutable Affine measuredIn_;
};

} // namespace wenla
