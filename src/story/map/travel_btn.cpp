/*
 * Loads a location's scene when the map allows it. The optional variant picks its location once,
 * on start, and then relies on the inherited `Travel`.
 */
#include "story/map/travel_btn.h"

#include "engine/types/type_table.h"
#include "shell/transitions/loading_screen.h"
#include "shell/util/set_all_active.h"
#include "story/engine/location.h"
#include "story/map/road_map_manager.h"
#include "story/rewards/room/reward_room.h"

namespace wenla {

void TravelBtn::Describe(TypeTable<TravelBtn>& type) {
    type.Field("travelLoc", &TravelBtn::travelLoc).Operation("Travel", &TravelBtn::Travel);
}

bool TravelBtn::MayTravel() const {
    const Ref<RoadMapManager>& map = RoadMapManager::inst;
    // The order matters: the last check can start a cut scene, so it is asked only once the map
    // exists and accepts clicks.
    return map && map->CanClickUI() && map->CheckEnterAvailable(travelLoc);
}

void TravelBtn::Travel() {
    if (MayTravel()) {
        LoadingScreen::Instance->LoadNewScene(travelLoc->scene.key, LoadingScreen::ScreenStyle::Clouds);
    }
}

void OptionalTravelBtn::TravelOption::Describe(TypeTable<TravelOption>& type) {
    type.Required("location", &TravelOption::location).Field("sceneObjects", &TravelOption::sceneObjects);
}

void OptionalTravelBtn::Describe(TypeTable<OptionalTravelBtn>& type) {
    type.Base<TravelBtn>().Required("optionalLocations", &OptionalTravelBtn::optionalLocations);
}

void OptionalTravelBtn::OnStart() {
    // The fallback when no option matches; `at` throws if the list is empty.
    const TravelOption* currentOption = &optionalLocations.at(0);
    for (const TravelOption& option : optionalLocations) {
        SetAllActive(option.sceneObjects, false);
        if (option.location == RewardRoom::exitLocation) {
            currentOption = &option;
        }
    }
    // Runs after the loop has hidden every option's objects, so an object shared by two options
    // stays visible if one of them is chosen.
    SetAllActive(currentOption->sceneObjects, true);
    travelLoc = currentOption->location;
}

} // namespace wenla
