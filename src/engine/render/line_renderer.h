/// Draws a line through points: plain with round ends, dashed, or with a sprite repeated along it.
#pragma once

#include "engine/render/sprite_mask.h"

namespace wenla {

class LineRenderer final : public MaskableRenderer {
public:
    std::vector<Vec2> points;
    /// Whether the points and the width are the world's, rather than this object's.
    bool worldSpace = false;
    bool closed = false;
    /// Curves through the points instead of joining them straight.
    bool smooth = false;
    float width = 0.1f;
    /// Spread evenly from start to end, and multiplied by `color`.
    std::vector<Color> gradient;

    /// Repeated along the line, as tall as the line is wide.
    Ref<Sprite> sprite;
    /// Without a sprite: dashes rather than a plain line.
    bool dashed = false;
    /// `x` above 1 packs the repeats along the line closer than their own proportions would. `y` lays that
    /// many strips of the sprite side by side across the width, each of the sprite's full height; a fraction
    /// leaves the last strip cut short.
    Vec2 tiling{1, 1};
    /// Shifts the pattern towards the start, in repeats. Change it over time to make the line crawl.
    float textureOffset = 0;

    void SetWorldPoints(std::vector<Vec2> worldPoints);
    /// Its points, and half its width round them; without points, where its object is.
    std::optional<Rect> WorldBounds() const override;

    static void Describe(TypeTable<LineRenderer>& type);

private:
    void AddQuads(DrawList& list, const DrawView& view) const override;
};

} // namespace wenla
