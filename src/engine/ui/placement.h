/// The small values by which content places things in the interface.
#pragma once

#include "engine/core/geometry.h"

namespace wenla {

class ReadContext;
class Value;
enum class WriteStyle;

/// A point of a rectangle, as fractions from its bottom left. Content writes `center`, `left`, `top`,
/// `top-left`, `bottom-right` and so on, or `[x, y]`.
struct Spot {
    Vec2 fraction{0.5f, 0.5f};
};

/// What a rectangle hangs from, as fractions of its parent; it stretches where `min` and `max` differ.
/// Content writes a `Spot`, or `fill`, `top-edge`, `bottom-edge`, `left-edge`, `right-edge`, `row`,
/// `column`, or `[minX, minY, maxX, maxY]`.
struct Anchors {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};

    static constexpr Anchors Fill() { return {{0, 0}, {1, 1}}; }
    static constexpr Anchors At(Vec2 fraction) { return {fraction, fraction}; }
};

/// Room kept free inside a rectangle. Content writes one number, `[sides, topAndBottom]`, or
/// `[left, top, right, bottom]`.
struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr Vec2 Total() const { return {left + right, top + bottom}; }
    constexpr Rect Inside(const Rect& area) const {
        return {area.min + Vec2{left, bottom}, area.max - Vec2{right, top}};
    }
};

template <class T>
struct Codec;

template <class T>
struct PlacementCodec {
    static void Read(const Value& value, T& target, ReadContext& context);
    static Value Write(const T& source, WriteStyle style);
};

// clang-format off
template <> struct Codec<Spot> : PlacementCodec<Spot> {};
template <> struct Codec<Anchors> : PlacementCodec<Anchors> {};
template <> struct Codec<Margins> : PlacementCodec<Margins> {};
// clang-format on

} // namespace wenla
