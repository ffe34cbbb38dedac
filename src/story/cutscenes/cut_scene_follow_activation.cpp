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

// Whoever hides the canvas for a cut scene leaves it to this to bring it back after every one.
void CutSceneFollowActivation::OnStart() {
    CutSceneManager::OnCutSceneFinished.Add(*this, &CutSceneFollowActivation::ShowObject);
}

void CutSceneFollowActivation::HideObject() {
    canvas->SetEnabled(false);
}

void CutSceneFollowActivation::ShowObject() {
    canvas->SetEnabled(true);
}

} // namespace wenla
