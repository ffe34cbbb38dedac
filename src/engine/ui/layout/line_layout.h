/// Layouts that set children side by side, or one under another.
#pragma once

#include "engine/ui/layout/layout.h"

namespace wenla {

class LineLayout : public Layout {
public:
    float spacing = 0;
    /// Makes each child as tall as the row, or as wide as the column.
    bool stretch = false;
    /// Shares the room to spare equally round the children.
    bool spread = false;

    static void Describe(TypeTable<LineLayout>& type);

protected:
    explicit LineLayout(bool vertical) : vertical_(vertical) {}

private:
    void SizeChild(UiRect& child, Vec2 room) const override;
    Vec2 Measure(const std::vector<Vec2>& sizes, Vec2 room) const override;
    std::vector<Vec2> Corners(const std::vector<Vec2>& sizes, Vec2 room) const override;

    /// Between (x, y) and (along, across), either way.
    Vec2 Turned(Vec2 vector) const { return vertical_ ? Vec2{vector.y, vector.x} : vector; }

    bool vertical_;
};

class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(false) {}
};

class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(true) {}
};

} // namespace wenla
