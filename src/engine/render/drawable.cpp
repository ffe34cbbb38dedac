/*
 * Draws components in their own space, leaving the quads to each subclass's OnDraw.
 */
#include "engine/render/drawable.h"

#include "engine/render/pipeline/draw_list.h"
#include "engine/types/type_table.h"

namespace wenla {

void Drawable::Draw(DrawList& list, const DrawView& view) {
    // Applied right to left: object to world, then to target pixels.
    list.SetTransform(view.toTarget * Owner().WorldMatrix());
    OnDraw(list, view);
}

void Drawable::Describe(TypeTable<Drawable>& type) {
    type.Field("order", &Drawable::order);
}

void SortingGroup::Describe(TypeTable<SortingGroup>& type) {
    type.Field("order", &SortingGroup::order);
}

} // namespace wenla
