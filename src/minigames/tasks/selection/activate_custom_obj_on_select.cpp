/*
 * Switches on the entries whose id matches the chosen one, switches the rest off, and then hands
 * the same id to `ChangeMaskColor`, which recolours the mask.
 */
#include "minigames/tasks/selection/activate_custom_obj_on_select.h"

#include "engine/types/type_table.h"
#include "minigames/tasks/selection/change_mask_color.h"

namespace wenla {

void ActivatibleObect::Describe(TypeTable<ActivatibleObect>& type) {
    type.Required("id", &ActivatibleObect::id).Required("obj", &ActivatibleObect::obj);
}

void ActivateCustomObjOnSelect::Describe(TypeTable<ActivateCustomObjOnSelect>& type) {
    using Self = ActivateCustomObjOnSelect;
    type.Field("ObjectsToActivate", &Self::ObjectsToActivate)
        .Required("changeMaskColor", &Self::changeMaskColor)
        .Operation("ActivateObj", &Self::ActivateObj);
}

void ActivateCustomObjOnSelect::ActivateObj(const std::string& id) {
    // There is no early exit: entries that share an id are shown together, and an unknown id
    // leaves every object off but is still handed on.
    for (const ActivatibleObect& entry : ObjectsToActivate) {
        // Off first, so that one chosen twice plays its entrance again.
        entry.obj->SetActive(false);
        entry.obj->SetActive(entry.id == id);
    }
    changeMaskColor->SetMaskVariant(id);
}

} // namespace wenla
