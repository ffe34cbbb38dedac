/*
 * Gathers the scene's highlight zones once on waking, then lights the available ones at the start
 * and again at each next step of the table. The lighting runs as a routine that first waits for
 * the table's sequence to be ready. The zones in activeZones are a separate list: switching them
 * off does not go through the gathered ones.
 */
#include "minigames/frame/highlights/high_light_controller.h"

#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "minigames/frame/highlights/highlighted_zone.h"
#include "minigames/frame/table/mini_games_with_table.h"

namespace wenla {

namespace {

Ref<HighlightedZone> ZoneOn(const Ref<SceneObject>& object) {
    return object ? object->Get<HighlightedZone>() : nullptr;
}

} // namespace

void HighLightController::Describe(TypeTable<HighLightController>& type) {
    type.Field("activeZones", &HighLightController::activeZones)
        .Field("defaultHighlightSpace", &HighLightController::defaultHighlightSpace)
        .Field("waitingForNextStage", &HighLightController::waitingForNextStage)
        .Operation("ActivateAvailableZones", &HighLightController::ActivateAvailableZones);
}

void HighLightController::OnWake() {
    if (Instance) {
        Owner().Destroy();
        return;
    }
    Instance = this;
    // Taken once, so CheckReady does not see zones created later. Inactive ones are included, as
    // their stage may still come.
    highlightZones_ = World::FindAll<HighlightedZone>(Search::IncludeInactive);
}

void HighLightController::OnStart() {
    MiniGamesWithTable::inst()->onNextStep.Add(*this, &HighLightController::ActivateAvailableZones);
    ActivateAvailableZones();
}

Routine HighLightController::CheckReady() {
    co_await Until([] { return MiniGamesWithTable::inst()->IsSequenceReady(); });
    // Asked after the wait, so that availability is judged by the stage that is now ready.
    for (const Ref<HighlightedZone>& zone : highlightZones_) {
        if (zone && zone->IsAvailable()) {
            zone->ActivateHighlight();
        }
    }
}

void HighLightController::DeactivateActiveZones() {
    // Empties the list before the zones are called, so a second call finds nothing to switch off.
    for (const Ref<HighlightedZone>& zone : std::exchange(activeZones, {})) {
        if (zone) {
            zone->DeactivateHighlight();
        }
    }
}

void HighLightController::HighlightSceneObject(Ref<SceneObject> object) {
    if (const Ref<HighlightedZone> zone = ZoneOn(object)) {
        zone->ActivateHighlight();
    }
}

void HighLightController::DeactivateZone(Ref<SceneObject> object) {
    if (const Ref<HighlightedZone> zone = ZoneOn(object)) {
        zone->DeactivateHighlight();
    }
}

} // namespace wenla
