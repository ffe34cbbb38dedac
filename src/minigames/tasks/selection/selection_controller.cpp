/*
 * Forwards a chosen id to the places whose `slotId` matches. A fresh choice only sets the item,
 * while restoring earlier ones may also call `ActivateSelf`, and then after `SetItem`, because it
 * reads the id stored there.
 */
#include "minigames/tasks/selection/selection_controller.h"

#include "engine/types/type_table.h"
#include "minigames/tasks/selection/put_with_choose.h"

namespace wenla {

void SelectionController::Describe(TypeTable<SelectionController>& type) {
    type.Field("_putWithChooses", &SelectionController::_putWithChooses)
        .Operation("InitPutWithChooses", &SelectionController::InitPutWithChooses);
}

void SelectionController::SetSelection(PutWithChooseSlot slot, const std::string& selection) {
    for (const Ref<PutWithChoose>& place : _putWithChooses) {
        if (place && place->slotId == slot) {
            place->SetItem(selection);
        }
    }
}

void SelectionController::InitPutWithChooses(
    const OrderedMap<PutWithChooseSlot, std::string>& selectedItems) {
    for (const Ref<PutWithChoose>& place : _putWithChooses) {
        // A place whose slot has no entry in the map stays as it was.
        if (const std::string* id = selectedItems.Find(place->slotId)) {
            place->SetItem(*id);
            if (place->activeOnLoad) {
                place->ActivateSelf();
            }
        }
    }
}

} // namespace wenla
