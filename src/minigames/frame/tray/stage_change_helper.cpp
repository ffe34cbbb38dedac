/*
 * Follows the tray: each page it reports is looked up in the rows of settings, whose objects are
 * hidden or shown to match. Two queues let other code add objects to switch at a later page
 * change. Both are emptied as they are used, so an entry works once.
 */
#include "minigames/frame/tray/stage_change_helper.h"

#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "minigames/frame/tray/frame_scroll_items.h"

namespace wenla {

namespace {

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) {
            object->SetActive(active);
        }
    }
}

} // namespace

void StageSettings::Describe(TypeTable<StageSettings>& type) {
    type.Field("stageIndividualObjects", &StageSettings::stageIndividualObjects)
        .Field("frames", &StageSettings::frames);
}

void StageChangeHelper::Describe(TypeTable<StageChangeHelper>& type) {
    using Self = StageChangeHelper;
    type.Field("settings", &Self::settings)
        .Field("onStageChanged", &Self::onStageChanged)
        .State("currentStage", &Self::currentStage)
        .Operation("ChangeStage", &Self::ChangeStage)
        .Operation("AddActivateOnNextScreenObject", &Self::AddActivateOnNextScreenObject)
        .Operation("AddDisableOnNextScreenObject", &Self::AddDisableOnNextScreenObject);
}

void StageChangeHelper::OnStart() {
    // The scene must hold a tray, which may still be inactive at this point.
    World::Find<FrameScrollItems>(Search::IncludeInactive)
        ->OnFrameChanged.Add(*this, &StageChangeHelper::ChangeStage);
}

// Every row without the page is unloaded before any row with it is loaded, so an object listed in
// both kinds ends up shown. With rows for pages {0, 1} and {2}, page 2 unloads the first, loads
// the second and sets currentStage to 1.
void StageChangeHelper::ChangeStage(int frame) {
    for (const StageSettings& row : settings) {
        if (!Contains(row.frames, frame)) {
            UnloadStage(row);
            // The first row unloaded takes the whole queue, and later ones find it empty.
            SetAllActive(std::exchange(disableOnNextScreen_, {}), false);
        }
    }
    for (const StageSettings& row : settings) {
        if (Contains(row.frames, frame)) {
            LoadStage(row);
        }
    }
    // Last, so that a queued object is shown even if a row has just hidden it.
    SetAllActive(std::exchange(activationNextBuffer_, {}), true);
}

void StageChangeHelper::UnloadStage(const StageSettings& row) {
    SetAllActive(row.stageIndividualObjects, false);
}

void StageChangeHelper::LoadStage(const StageSettings& row) {
    // The index comes from the address, so the row must be an element of settings and not a copy.
    currentStage = static_cast<int>(&row - settings.data());
    onStageChanged.Raise();
    SetAllActive(row.stageIndividualObjects, true);
}

} // namespace wenla
