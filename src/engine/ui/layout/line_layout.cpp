/*
 * Lays children along a line with one set of sums for rows and columns: `Turned` swaps x and y for
 * a column, so x runs along the line and y across it. `Corners` places the children within the
 * extent that `Measure` finds.
 */
#include "engine/ui/layout/line_layout.h"

#include "engine/types/type_table.h"
#include "engine/ui/ui_rect.h"

namespace wenla {

void LineLayout::Describe(TypeTable<LineLayout>& type) {
    type.Base<Layout>()
        .Field("spacing", &LineLayout::spacing)
        .Field("stretch", &LineLayout::stretch)
        .Field("spread", &LineLayout::spread);
}

void LineLayout::SizeChild(UiRect& child, Vec2 room) const {
    if (!stretch) {
        return;
    }
    if (vertical_) {
        child.SetWidth(room.x);
    } else {
        child.SetHeight(room.y);
    }
}

Vec2 LineLayout::Measure(const std::vector<Vec2>& sizes, Vec2) const {
    // Starting one gap short leaves gaps only between children: 30 and 50 with spacing 10 give -10
    // + 40 + 60 = 90.
    Vec2 line{sizes.empty() ? 0 : -spacing, 0};
    for (Vec2 size : sizes) {
        line = {line.x + spacing + Turned(size).x, Max(line.y, Turned(size).y)};
    }
    return Turned(line);
}

std::vector<Vec2> LineLayout::Corners(const std::vector<Vec2>& sizes, Vec2 room) const {
    const Vec2 extent = Measure(sizes, room);
    const float spare = Turned(room - extent).x;
    const bool spreads = spread && spare > 0 && !sizes.empty();
    const float share = spreads ? spare / static_cast<float>(sizes.size()) : 0;

    std::vector<Vec2> corners;
    // Half a share goes before the first child and half after the last: 110 to spare over two
    // children starts at 27.5.
    float along = spreads ? share / 2 : Turned(Aligned(extent, room)).x;
    for (Vec2 size : sizes) {
        corners.push_back(Turned({along, Turned(Aligned(size, room)).y}));
        along += Turned(size).x + spacing + share;
    }
    return corners;
}

} // namespace wenla
