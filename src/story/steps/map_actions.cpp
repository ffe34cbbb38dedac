/*
 * Runs the steps that wait for something on the map, such as a scroll, a sweep over the towers or
 * a short delay. TravelAction and VnStoryAction hold the story in Begin and finish through
 * OnConditionComplete, while UpdateLocationSetAction calls GoNext itself when its sweep ends.
 * Callbacks given to the map manager are wrapped by UnlessRestarted, since they run after the
 * starting call.
 */
#include "story/steps/map_actions.h"

#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "story/engine/location.h"
#include "story/engine/story_mod_controller.h"
#include "story/map/road_map_manager.h"

namespace wenla {

namespace {

constexpr float kSceneAtTowerDelay = 3;

} // namespace

void TravelAction::Describe(TypeTable<TravelAction>& type) {
    type.Base<StoryAction>()
        .Field("travelingLocation", &TravelAction::travelingLocation)
        .Field("forceEnter", &TravelAction::forceEnter);
}

void TravelAction::Validate(ContentCheck& check) const {
    StoryAction::Validate(check);
    // Begin falls back from the first to the second and then dereferences the result, so one of
    // them must be set.
    check.Expect(travelingLocation || openingLocation, "needs a travelingLocation or an openingLocation");
}

void TravelAction::Begin() {
    HoldStory();
    if (!travelingLocation) {
        travelingLocation = openingLocation;
    }
    RoadMapManager::inst->TravelTo(*travelingLocation,
                                   Story().UnlessRestarted([this] { Arrive(*travelingLocation); }));
}

void TravelAction::Arrive(Location& destination) {
    // The opening location is opened when the step completes.
    if (destination.locked && openingLocation != &destination) {
        Story().OpenLocation(destination);
    }
    if (forceEnter) {
        RoadMapManager::inst->ForceEnterTower(destination);
    }
    // Comes last, since it lets the story leave this step.
    OnConditionComplete();
}

void UpdateLocationSetAction::Describe(TypeTable<UpdateLocationSetAction>& type) {
    type.Base<StoryAction>().Field("locationSet", &UpdateLocationSetAction::locationSet);
}

void UpdateLocationSetAction::OnConditionComplete() {
    // Keeps the step from being taken up again while the sweep is running.
    ready = false;
    // Stored before the sweep too, so progress saved in the meantime already names the new set.
    Progress().currentLocationSet = locationSet;
    RoadMapManager::inst->UpdateTowerSet(locationSet, Story().UnlessRestarted([this] {
        Progress().currentLocationSet = locationSet;
        Story().GoNext();
    }));
}

// Stores the set without any sweep; the map manager is not called here.
void UpdateLocationSetAction::CompleteDebug() {
    Progress().currentLocationSet = locationSet;
    StoryAction::CompleteDebug();
}

bool VnStoryAction::IsConditionMet(const Ref<Location>& loc) const {
    // Looks at the step's own location, not at loc, so that must be set. A locked tower keeps the
    // step waiting.
    return StoryAction::IsConditionMet(loc) && !location->locked;
}

void VnStoryAction::Begin() {
    HoldStory();
    CallAfter(kSceneAtTowerDelay, [this] { OnConditionComplete(); });
}

void CollegeAction::Describe(TypeTable<CollegeAction>& type) {
    type.Base<StoryAction>().Field("InCollege", &CollegeAction::InCollege);
}

// The step is completed before the finish animation is started.
void FinalCutSceneAction::CompleteAction() {
    StoryAction::CompleteAction();
    RoadMapManager::inst->PlayFinishAnimation();
}

} // namespace wenla
