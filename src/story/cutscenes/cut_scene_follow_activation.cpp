#include "story/cutscenes/cut_scene_follow_activation.h"

#include "engine/types/type_table.h"
#include "engine/ui/canvas.h"
#include "story/cutscenes/cut_scene_manager.h"

namespace wenla {

void CutSceneFollowActivation::Describe(TypeTable<CutSceneFollowActivation>& type) {
    type.Required("canvas", &CutSceneFollowActivation::canvas)
        .Operation("HideObject", &CutSceneFollowActivation::HideObject)
        .Operation("ShowObject", &CutSceneFollowActivation::ShowObject);
}

void CutSceneFollowActivation::OnStart() {
    CutSceneManager::OnCutSceneStarted.Add(*this, &CutSceneFollowActivation::HideObject);
    CutSceneManager::OnCutSceneFinished.Add(*this, &CutSceneFollowActivation::ShowObject);
}

void CutSceneFollowActivation::HideObject() {
    canvas->SetEnabled(false);
}

void CutSceneFollowActivation::ShowObject() {
    canvas->SetEnabled(true);
}

} // namespace wenla
