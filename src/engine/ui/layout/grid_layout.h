/// Sets children in equal cells, row after row.
#pragma once

#include "engine/ui/layout/layout.h"

namespace wenla {

class GridLayout final : public Layout {
public:
    Vec2 cell{100, 100};
    Vec2 spacing;
    /// 0 for as many as the width holds.
    int columns = 0;

    static void Describe(TypeTable<GridLayout>& type);

private:
    void SizeChild(UiRect& child, Vec2 room) const override;
    Vec2 Measure(const std::vector<Vec2>& sizes, Vec2 room) const override;
    std::vector<Vec2> Corners(const std::vector<Vec2>& sizes, Vec2 room) const override;

    int ColumnsIn(Vec2 room) const;
    Vec2 Steps(int across, int down) const;
};

} // namespace wenla
