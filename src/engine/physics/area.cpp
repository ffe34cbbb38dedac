/*
 * Builds areas in world space and tests whether two of them touch. Both factories place their
 * points and work out the bounds once, so that polygons far away are turned down before an edge is
 * walked. A test with a disc in it goes through Touches, which measures distances; two areas of
 * polygons are compared pair by pair in PolygonsOverlap.
 */
#include "engine/physics/area.h"

namespace wenla {
namespace {

using Polygon = Area::Polygon;

// Starts at the last point, so that the closing edge is tested too. The polygon must have a point,
// which Area::Polygons sees to.
bool AnyEdge(const Polygon& polygon, const auto& test) {
    Vec2 from = polygon.back();
    for (const Vec2 to : polygon) {
        if (test(from, to)) {
            return true;
        }
        from = to;
    }
    return false;
}

/// A ray from a point inside crosses the outline an odd number of times.
bool IsInside(Vec2 point, const Polygon& polygon) {
    bool inside = false;
    AnyEdge(polygon, [&](Vec2 from, Vec2 to) {
        // An end exactly level with the point counts as below, so a corner on the ray is not
        // counted twice and a level edge never counts. The sign test then keeps only crossings to
        // the right of the point.
        if ((from.y > point.y) != (to.y > point.y) &&
            (Cross(to - from, point - from) > 0) == (to.y > from.y)) {
            inside = !inside;
        }
        // Never true, so that the walk goes on through every edge.
        return false;
    });
    return inside;
}

bool IsNearOutline(Vec2 point, float reach, const Polygon& polygon) {
    return AnyEdge(polygon, [&](Vec2 from, Vec2 to) {
        return (Lerp(from, to, NearestShareOfSegment(from, to, point)) - point).SquaredLength() <=
               reach * reach;
    });
}

bool Straddles(Vec2 from, Vec2 to, Vec2 a, Vec2 b) {
    return (Cross(to - from, a - from) > 0) != (Cross(to - from, b - from) > 0);
}

bool PolygonsOverlap(const Polygon& first, const Polygon& second) {
    // Without crossing edges, the outlines lie apart or one holds the other whole, so one corner
    // of each is enough to test.
    return IsInside(first.front(), second) || IsInside(second.front(), first) ||
           AnyEdge(first, [&](Vec2 a, Vec2 b) {
               return AnyEdge(second,
                              [&](Vec2 c, Vec2 d) { return Straddles(a, b, c, d) && Straddles(c, d, a, b); });
           });
}

} // namespace

float NearestShareOfSegment(Vec2 from, Vec2 to, Vec2 point) {
    const float squaredLength = (to - from).SquaredLength();
    // A segment without length would divide by zero; its start is then the nearest point.
    return squaredLength > 0 ? Clamp01(Dot(point - from, to - from) / squaredLength) : 0;
}

Area Area::Disc(Vec2 center, float radius) {
    Area area;
    area.isDisc_ = true;
    area.center_ = center;
    area.radius_ = radius;
    area.bounds_ = Rect::Around(center, Vec2::All(2 * radius));
    return area;
}

Area Area::Polygons(std::vector<Polygon> polygons, const Affine& placement) {
    std::erase_if(polygons, [](const Polygon& polygon) { return polygon.empty(); });
    // The bounds grow from a real corner; from an empty rectangle they would always take in the
    // origin.
    const Vec2 first = placement.Apply(polygons.empty() ? Vec2{} : polygons.front().front());
    Area area;
    area.bounds_ = {first, first};
    for (Polygon& polygon : polygons) {
        for (Vec2& point : polygon) {
            point = placement.Apply(point);
            area.bounds_ = area.bounds_.Including(point);
        }
    }
    // What is scaled to nothing covers nothing.
    if (placement.Determinant() != 0) {
        area.polygons_ = std::move(polygons);
    }
    return area;
}

bool Area::Touches(Vec2 center, float radius) const {
    if (isDisc_) {
        return Distance(center, center_) <= radius + radius_;
    }
    if (!bounds_.Overlaps(Rect::Around(center, Vec2::All(2 * radius)))) {
        return false;
    }
    for (const Polygon& polygon : polygons_) {
        if (IsInside(center, polygon) || IsNearOutline(center, radius, polygon)) {
            return true;
        }
    }
    return false;
}

bool Area::Overlaps(const Area& other) const {
    if (isDisc_ || other.isDisc_) {
        return isDisc_ ? other.Touches(center_, radius_) : Touches(other.center_, other.radius_);
    }
    if (!bounds_.Overlaps(other.bounds_)) {
        return false;
    }
    for (const Polygon& mine : polygons_) {
        for (const Polygon& theirs : other.polygons_) {
            if (PolygonsOverlap(mine, theirs)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace wenla
