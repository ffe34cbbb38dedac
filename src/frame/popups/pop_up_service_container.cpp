/*
 * Registers the two scene objects that PopupService needs: the parent of the popups and the canvas
 * it toggles.
 */
#include "frame/popups/pop_up_service_container.h"

#include "engine/types/type_table.h"

namespace wenla {

void PopUpServiceContainer::Describe(TypeTable<PopUpServiceContainer>& type) {
    type.Required("popupsSceneWp", &PopUpServiceContainer::popupsSceneWp)
        .Required("canvas", &PopUpServiceContainer::canvas);
}

} // namespace wenla
