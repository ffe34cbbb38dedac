/*
 * Tells the type table which fields content may or must set on the plain assets, and computes a
 * shape's bounds from its points.
 */
#include "engine/assets/basic_assets.h"

#include "engine/scene/scene_object.h"
#include "engine/types/type_table.h"

namespace wenla {

void TextAsset::Describe(TypeTable<TextAsset>& type) {
    type.Field("text", &TextAsset::text);
}

void Shape::Describe(TypeTable<Shape>& type) {
    type.Required("points", &Shape::points).Field("curve", &Shape::curve).Field("closed", &Shape::closed);
}

Rect Shape::Bounds() const {
    // Starting at the first point means nothing but the points can widen the box; with no points
    // the result is a default Rect.
    Rect bounds = points.empty() ? Rect{} : Rect{points.front(), points.front()};
    for (const Vec2 point : points) {
        bounds = bounds.Including(point);
    }
    return bounds;
}

void Launch::Describe(TypeTable<Launch>& type) {
    type.Field("context", &Launch::context).Required("firstScene", &Launch::firstScene);
}

} // namespace wenla
