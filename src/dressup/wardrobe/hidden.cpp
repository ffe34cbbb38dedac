/*
 * Switches on the renderer of the component's own object, if it has one; the authored slots play
 * no part.
 */
#include "dressup/wardrobe/hidden.h"

#include "engine/render/sprite_renderer.h"
#include "engine/types/type_table.h"

namespace wenla {

void Hidden::Describe(TypeTable<Hidden>& type) {
    type.Field("hiding_slots", &Hidden::hiding_slots);
}

void Hidden::Process() const {
    if (const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>()) {
        renderer->SetEnabled(true);
    }
}

} // namespace wenla
