/*
 * Adds the listed components to the registry in one call; the list holds components only, not the
 * structs that their fields are made of, such as `PartConnection`.
 */
#include "minigames/tasks/selection/selection_types.h"

#include "engine/types/type_registry.h"
#include "minigames/tasks/selection/change_mask_color.h"
#include "minigames/tasks/selection/lock_button.h"
#include "minigames/tasks/selection/put_with_choose.h"
#include "minigames/tasks/selection/selection_controller.h"
#include "minigames/tasks/selection/selection_panel_button.h"

namespace wenla {

void RegisterSelectionTypes(TypeRegistry& types) {
    types.Add<SelectionController, PutWithChoose, SelectionPanelButton, LockButton, ChangeMaskColor>();
}

} // namespace wenla
