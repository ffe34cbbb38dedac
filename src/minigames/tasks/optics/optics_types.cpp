/*
 * Registers the optician's component types with the type registry in one call; a new component of
 * this folder has to be added to the list before content can name it.
 */
#include "minigames/tasks/optics/optics_types.h"

#include "engine/types/type_registry.h"
#include "engine/types/type_table.h"
#include "minigames/tasks/optics/dalton_game.h"
#include "minigames/tasks/optics/eye_props.h"
#include "minigames/tasks/optics/glasses.h"
#include "minigames/tasks/optics/lens_choose_panel.h"
#include "minigames/tasks/optics/letters_tablets.h"
#include "minigames/tasks/optics/optics_mini_game.h"
#include "minigames/tasks/optics/pipette.h"

namespace wenla {

void RegisterOpticsTypes(TypeRegistry& types) {
    types.Add<OpticsMiniGame, OpticStageHelper, LettersTablets, ReadFramesTable, LensChoosePanel>()
        .Add<Glasses, GlassRing, DaltonGame, DaltonButton, Pipette, EyeDropAnimationHandler,
             AutoMoveOpticLoup, NewBehaviourScript>();
}

} // namespace wenla
