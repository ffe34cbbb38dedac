/*
 * Tests whether a point falls on a graphic, and scales picture sizes without changing their
 * proportions.
 */
#include "engine/ui/graphics/ui_graphic.h"

#include "engine/types/type_table.h"

namespace wenla {

void UiGraphic::Describe(TypeTable<UiGraphic>& type) {
    type.Field("color", &UiGraphic::color)
        .Property("alpha", &UiGraphic::Alpha, &UiGraphic::SetAlpha)
        .Field("catchesPointer", &UiGraphic::catchesPointer)
        .Field("reach", &UiGraphic::reach);
}

bool UiGraphic::Catches(Vec2 point, const Rect& area) const {
    return catchesPointer && Rect{area.min - Vec2::All(reach), area.max + Vec2::All(reach)}.Contains(point);
}

// The width wins when both are given: 200 by 100 with a width of 50 becomes 50 by 25.
Vec2 UiGraphic::ScaledTo(Vec2 size, std::optional<float> width, std::optional<float> height) {
    if (width && size.x > 0) {
        return size * (*width / size.x);
    }
    if (height && size.y > 0) {
        return size * (*height / size.y);
    }
    return size;
}

Rect UiGraphic::FittedIn(const Rect& area, Vec2 size) {
    if (size.x <= 0 || size.y <= 0) {
        return area;
    }
    // The tighter side decides: 200 by 100 in a square of 100 is scaled by 0.5, to 100 by 50.
    return Rect::Around(area.Center(), size * Min(area.Width() / size.x, area.Height() / size.y));
}

} // namespace wenla
