#include "story/engine/location_handler.h"

#include "engine/types/type_table.h"
#include "story/engine/location.h"
#include "story/engine/story_mod_controller.h"

namespace wenla {

void LocationHandler::Describe(TypeTable<LocationHandler>& type) {
    // Early, because a salon's table asks the story where the player is as it starts.
    type.Required("handledLocation", &LocationHandler::handledLocation).Order(-1);
}

void LocationHandler::OnStart() {
    if (StoryModController::Instance) {
        StoryModController::Instance->ChangeLocation(handledLocation);
    }
}

} // namespace wenla
