/*
 * Turns a sprite's alpha into simplified polygons. EdgeWalker follows the borders between solid
 * and clear pixels and gives closed rings, anticlockwise round islands and clockwise round holes.
 * TraceIslands uses the sign of their area to drop the holes, sorts the rest by size and thins out
 * their corners.
 */
#include "bake/drawing/outline.h"

#include "bake/drawing/pixels.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace wenla {
namespace {

using Ring = std::vector<glm::dvec2>;

constexpr std::size_t kMostIslands = 24;
/// An island smaller than this share of the largest is a speck.
constexpr double kSpeckShare = 0.005;

/// Walks the cracks between solid and clear pixels, keeping the solid on its left.
class EdgeWalker {
public:
    explicit EdgeWalker(const Bitmap& sprite) : sprite_(sprite), bottomWalked_(PixelCount(sprite)) {
        // Relative, so that a sprite that is faint all over still has an outline.
        for (const Pixel pixel : sprite) {
            // With a highest alpha of 255 the threshold is 127, so 128 is solid; with 10 it is 5,
            // so 6 is. A wholly clear sprite stays at 0 and has no solid pixel.
            threshold_ = std::max(threshold_, pixel.a / 2);
        }
    }

    std::vector<Ring> WalkAll() {
        std::vector<Ring> rings;
        for (int y = 0; y < sprite_.Height(); ++y) {
            for (int x = 0; x < sprite_.Width(); ++x) {
                // Each ring, a hole's too, runs along the bottom of some solid pixel, so looking
                // for such edges finds them all. The flag stops a ring from being walked again
                // from another of its bottom edges.
                if (IsSolid({x, y}) && !IsSolid({x, y - 1}) && !bottomWalked_[IndexOf({x, y})]) {
                    rings.push_back(WalkFrom({x, y}));
                }
            }
        }
        return rings;
    }

private:
    std::size_t IndexOf(glm::ivec2 at) const {
        return static_cast<std::size_t>(at.y) * sprite_.Width() + at.x;
    }

    bool IsSolid(glm::ivec2 at) const {
        return sprite_.Contains(at.x, at.y) && sprite_.At(at.x, at.y).a > threshold_;
    }

    Ring WalkFrom(glm::ivec2 start) {
        const glm::ivec2 east{1, 0};
        Ring ring;
        glm::ivec2 corner = start;
        glm::ivec2 heading = east;
        // The walk ends when both corner and heading match the start, as a ring can pass one
        // corner twice where pixels touch diagonally. A lone pixel at (2, 3) gives (3, 3), (3, 4),
        // (2, 4), (2, 3).
        do {
            if (heading == east) {
                bottomWalked_[IndexOf(corner)] = true;
            }
            corner += heading;
            const glm::ivec2 left{-heading.y, heading.x};
            const auto isSolidAhead = [&](glm::ivec2 side) {
                // Turns a corner into the pixel ahead on one side. Going east from (5, 5), the
                // left one is (5, 5) and the right one (5, 4).
                return IsSolid(corner + (heading + side - 1) / 2);
            };
            // Left is tried first, so pixels that meet only at a corner are not joined there.
            const glm::ivec2 turned = !isSolidAhead(left) ? left : isSolidAhead(-left) ? -left : heading;
            if (turned != heading) {
                ring.emplace_back(corner);
            }
            heading = turned;
        } while (corner != start || heading != east);
        return ring;
    }

    const Bitmap& sprite_;
    std::vector<bool> bottomWalked_;
    int threshold_ = 0;
};

/// Positive round an island, negative round a hole.
double SignedArea(const Ring& ring) {
    double twice = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const glm::dvec2 next = ring[(i + 1) % ring.size()];
        twice += ring[i].x * next.y - next.x * ring[i].y;
    }
    return twice / 2;
}

double DistanceToSegment(glm::dvec2 point, glm::dvec2 from, glm::dvec2 to) {
    const glm::dvec2 along = to - from;
    const double squared = glm::dot(along, along);
    // `from` equals `to` when KeepCorners starts on the whole ring, as its end wraps to corner 0.
    // The distance is then to that point, and the first split falls at the corner farthest from
    // it.
    const double share = squared > 0 ? std::clamp(glm::dot(point - from, along) / squared, 0.0, 1.0) : 0.0;
    return glm::distance(point, from + along * share);
}

/// Ramer-Douglas-Peucker: appends the corners worth keeping from `first` up to but not including `last`.
void KeepCorners(const Ring& ring, std::size_t first, std::size_t last, double tolerance, Ring& kept) {
    std::size_t farthest = first;
    double farthestDistance = tolerance;
    for (std::size_t i = first + 1; i < last; ++i) {
        const double distance = DistanceToSegment(ring[i], ring[first], ring[last % ring.size()]);
        if (distance > farthestDistance) {
            farthestDistance = distance;
            farthest = i;
        }
    }
    if (farthest == first) {
        kept.push_back(ring[first]);
        return;
    }
    // The split corner is left out by the first call and kept by the second, so it appears once.
    KeepCorners(ring, first, farthest, tolerance, kept);
    KeepCorners(ring, farthest, last, tolerance, kept);
}

// `ring` must have a positive area, or the loop would not end. A 20 x 1 strip at tolerance 2
// shrinks to two corners with no area, and does so again at 1; at 0.5 all four stay.
Ring Simplified(const Ring& ring, double tolerance) {
    // An island thinner than the tolerance would collapse to a line.
    for (;; tolerance /= 2) {
        Ring kept;
        KeepCorners(ring, 0, ring.size(), tolerance, kept);
        if (SignedArea(kept) > SignedArea(ring) / 2) {
            return kept;
        }
    }
}

} // namespace

std::vector<Ring> TraceIslands(const Bitmap& sprite, double tolerance) {
    std::vector<std::pair<double, Ring>> islands;
    for (Ring& ring : EdgeWalker(sprite).WalkAll()) {
        const double area = SignedArea(ring);
        if (area > 0) {
            islands.emplace_back(area, std::move(ring));
        }
    }
    std::stable_sort(islands.begin(), islands.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });

    std::vector<Ring> outline;
    for (const auto& [area, ring] : islands) {
        // Islands are sorted, so the first speck ends the list. If the largest covers 10000
        // pixels, those under 50 are specks.
        if (outline.size() == kMostIslands || area < islands.front().first * kSpeckShare) {
            break;
        }
        outline.push_back(Simplified(ring, tolerance));
    }
    return outline;
}

} // namespace wenla
