/*
 * Turns cubic Bezier segments into short straight pieces and measures them in the world.
 * LocalPoints samples the controls once; Stations places those points by the owner's matrix and
 * sums the distance up to each, again only when the matrix has changed. Every length, place and
 * nearest point is read from the stations, so they agree with one another.
 */
#include "engine/physics/bezier_path.h"

#include "engine/assets/basic_assets.h"
#include "engine/physics/area.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"

#include <algorithm>
#include <limits>

namespace wenla {
namespace {

constexpr int kStepsPerSegment = 24;

// At t = 1 only the last control has weight, so the next segment starts exactly where this one
// ends.
Vec2 OnSegment(const Vec2* controls, float t) {
    const float u = 1 - t;
    return controls[0] * (u * u * u) + controls[1] * (3 * u * u * t) + controls[2] * (3 * u * t * t) +
           controls[3] * (t * t * t);
}

} // namespace

void BezierPath::Describe(TypeTable<BezierPath>& type) {
    type.Field("shape", &BezierPath::shape).Field("curve", &BezierPath::curve);
}

void BezierPath::Validate(ContentCheck& check) const {
    // Neighbouring segments share a point, so n of them take 3n + 1. A single point also leaves 1
    // when divided by 3, hence the test for more than one.
    check.Expect(shape ? curve.empty() : curve.size() > 1 && curve.size() % 3 == 1,
                 "a BezierPath needs either a shape, or a curve of 4, 7, 10... points");
}

const std::vector<Vec2>& BezierPath::LocalPoints() const {
    if (localPoints_.empty()) {
        const std::vector<Vec2>& controls = shape ? shape->curve : curve;
        // Without controls the path is the single point at the origin, so front() and back() stay
        // valid.
        localPoints_.push_back(controls.empty() ? Vec2{} : controls.front());
        for (size_t start = 0; start + 3 < controls.size(); start += 3) {
            for (int step = 1; step <= kStepsPerSegment; ++step) {
                localPoints_.push_back(
                    OnSegment(&controls[start], static_cast<float>(step) / kStepsPerSegment));
            }
        }
        if (shape && shape->closed && localPoints_.back() != localPoints_.front()) {
            localPoints_.push_back(localPoints_.front());
        }
    }
    return localPoints_;
}

const std::vector<BezierPath::Station>& BezierPath::Stations() const {
    const Affine matrix = Owner().WorldMatrix();
    if (stations_.empty() || matrix != measuredIn_) {
        measuredIn_ = matrix;
        stations_ = {{matrix.Apply(LocalPoints().front()), 0}};
        for (const Vec2 local : LocalPoints()) {
            const Station last = stations_.back();
            // Skips points that fall together, the repeated first one included, so that no piece
            // lacks a direction.
            if (const Vec2 point = matrix.Apply(local); point != last.point) {
                stations_.push_back({point, last.distance + Distance(last.point, point)});
            }
        }
    }
    return stations_;
}

BezierPath::Place BezierPath::PlaceAt(float distance) const {
    const std::vector<Station>& stations = Stations();
    if (stations.size() < 2) {
        return {stations.front().point, {1, 0}};
    }
    // The search leaves out both end stations, so `to` always has one before it and is itself
    // valid. With stations at 0, 3 and 7, a distance of 5 gives the piece from 3 to 7 and a share
    // of 0.5.
    const auto to = std::partition_point(stations.begin() + 1, stations.end() - 1,
                                         [&](const Station& station) { return station.distance < distance; });
    const auto from = to - 1;
    return {Lerp(from->point, to->point, InverseLerp(from->distance, to->distance, distance)),
            (to->point - from->point).Normalized()};
}

float BezierPath::Length() const {
    return Stations().back().distance;
}

float BezierPath::Wrapped(float distance) const {
    // The full length stays as it is, or the end of the path would wrap to its start. A path
    // without length has nothing to wrap by.
    return distance == Length() || Length() == 0 ? distance : Repeat(distance, Length());
}

Vec2 BezierPath::PointAt(float fraction) const {
    return PlaceAt(fraction * Length()).point;
}

Vec2 BezierPath::PointAtDistance(float distance) const {
    return PlaceAt(Wrapped(distance)).point;
}

Vec2 BezierPath::DirectionAtDistance(float distance) const {
    return PlaceAt(Wrapped(distance)).direction;
}

Vec2 BezierPath::NormalAtDistance(float distance) const {
    const Vec2 direction = DirectionAtDistance(distance);
    // The direction turned clockwise by a quarter: {1, 0} gives {0, -1}.
    return {direction.y, -direction.x};
}

float BezierPath::ClosestDistance(Vec2 point) const {
    const std::vector<Station>& stations = Stations();
    float smallestGap = std::numeric_limits<float>::infinity();
    float closest = 0;
    for (size_t index = 1; index < stations.size(); ++index) {
        const Station& from = stations[index - 1];
        const Station& to = stations[index];
        const float share = NearestShareOfSegment(from.point, to.point, point);
        // Of places equally near, the first along the path wins.
        if (const float gap = Distance(Lerp(from.point, to.point, share), point); gap < smallestGap) {
            smallestGap = gap;
            closest = Lerp(from.distance, to.distance, share);
        }
    }
    return closest;
}

} // namespace wenla
