/*
 * Places children by index in cells of one size; measuring and placing share the same column
 * count, so the extent matches the corners.
 */
#include "engine/ui/layout/grid_layout.h"

#include "engine/core/lists.h"
#include "engine/types/type_table.h"
#include "engine/ui/ui_rect.h"

namespace wenla {
namespace {

/// Keeps the last column of an exact fit despite rounding.
constexpr float kSlack = 0.01f;

} // namespace

void GridLayout::Describe(TypeTable<GridLayout>& type) {
    type.Base<Layout>()
        .Field("cell", &GridLayout::cell)
        .Field("spacing", &GridLayout::spacing)
        .Field("columns", &GridLayout::columns);
}

void GridLayout::SizeChild(UiRect& child, Vec2) const {
    child.SetSize(cell);
}

Vec2 GridLayout::Measure(const std::vector<Vec2>& sizes, Vec2 room) const {
    if (sizes.empty()) {
        return {};
    }
    const int across = ColumnsIn(room);
    // Seven children in three columns need (7 - 1) / 3 + 1 = 3 rows. Steps counts a gap after each
    // cell, so the last one is taken off: 3 * 110 - 10 = 320.
    return Steps(Min(across, Count(sizes)), (Count(sizes) - 1) / across + 1) - spacing;
}

std::vector<Vec2> GridLayout::Corners(const std::vector<Vec2>& sizes, Vec2 room) const {
    const int across = ColumnsIn(room);
    const Vec2 first = Aligned(Measure(sizes, room), room);
    std::vector<Vec2> corners;
    for (int i = 0; i < Count(sizes); ++i) {
        corners.push_back(first + Steps(i % across, i / across));
    }
    return corners;
}

int GridLayout::ColumnsIn(Vec2 room) const {
    // Adding one spacing makes up for the gap that the last column lacks: 330 / 110 = 3. At least
    // one column keeps the divisions by it valid.
    return columns > 0 ? columns : Max(1, FloorToInt((room.x + spacing.x + kSlack) / (cell.x + spacing.x)));
}

Vec2 GridLayout::Steps(int across, int down) const {
    return (cell + spacing) * Vec2{static_cast<float>(across), static_cast<float>(down)};
}

} // namespace wenla
