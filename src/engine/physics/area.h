/// A piece of the plane, and whether two of them touch.
#pragma once

#include "engine/core/geometry.h"

#include <vector>

namespace wenla {

/// Either a disc or any number of polygons, which may be concave and may wind either way.
class Area {
public:
    using Polygon = std::vector<Vec2>;

    /// Of radius 0 it is a point, which still touches what it lies in.
    static Area Disc(Vec2 center, float radius);
    static Area Polygons(std::vector<Polygon> polygons, const Affine& placement);

    const Rect& Bounds() const { return bounds_; }
    bool Contains(Vec2 point) const { return Touches(point, 0); }
    bool Overlaps(const Area& other) const;

private:
    bool Touches(Vec2 center, float radius) const;

    bool isDisc_ = false;
    Vec2 center_;
    float radius_ = 0;
    std::vector<Polygon> polygons_;
    Rect bounds_;
};

/// How far along the segment its nearest point to `point` lies, from 0 to 1.
float NearestShareOfSegment(Vec2 from, Vec2 to, Vec2 point);

} // namespace wenla
