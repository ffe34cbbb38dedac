/*
 * Shows one of two buttons at start, by whether the destination is the map, and sends both through
 * the same exit. With a return location the destination is that location's scene, otherwise the
 * map.
 */
#include "minigames/frame/exits/return_from_saloon_btn.h"

#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "minigames/frame/exits/leave_salon.h"
#include "shell/dev/debug_modules.h"
#include "story/engine/location.h"

namespace wenla {

void ReturnFromSaloonBtn::Describe(TypeTable<ReturnFromSaloonBtn>& type) {
    type.Required("returnToCityBtn", &ReturnFromSaloonBtn::returnToCityBtn)
        .Required("returnToHomeBtn", &ReturnFromSaloonBtn::returnToHomeBtn)
        .Field("returnLocation", &ReturnFromSaloonBtn::returnLocation)
        .Operation("ExitFromMiniGame", &ReturnFromSaloonBtn::ExitFromMiniGame);
}

std::string ReturnFromSaloonBtn::Destination() const {
    return returnLocation ? returnLocation->scene.key : kSalonExitScene;
}

void ReturnFromSaloonBtn::OnStart() {
    // Compares text, so a return location whose scene key is "RoadMap" also shows the city button.
    const bool leadsToCity = Destination() == kSalonExitScene;
    returnToCityBtn->SetActive(leadsToCity);
    returnToHomeBtn->SetActive(!leadsToCity);
    for (const Ref<SceneObject>& way : {returnToCityBtn, returnToHomeBtn}) {
        way->Get<Button>()->onClick.Add(*this, &ReturnFromSaloonBtn::ExitFromMiniGame);
    }
}

void ReturnFromSaloonBtn::ExitFromMiniGame() {
    if (DebugModules::SaloonOnly()) {
        World::LoadScene("TestScenes");
    } else {
        // Worked out again at the click: a returnLocation changed after the start alters where
        // this goes, but not which button shows.
        LeaveSalonFor(Destination());
    }
}

} // namespace wenla
