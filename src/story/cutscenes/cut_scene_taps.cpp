/*
 * Ties a button to a cut scene chosen by name, and describes the tap catcher for the type tables.
 */
#include "story/cutscenes/cut_scene_taps.h"

#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "story/cutscenes/cut_scene_manager.h"

namespace wenla {

void CutSceneSkipHandler::Describe(TypeTable<CutSceneSkipHandler>& type) {
    type.Field("onSkipPanelPress", &CutSceneSkipHandler::onSkipPanelPress);
}

void LoadCutSceneBtn::Describe(TypeTable<LoadCutSceneBtn>& type) {
    type.Field("cutscenes", &LoadCutSceneBtn::cutscenes);
}

void LoadCutSceneBtn::Validate(ContentCheck& check) const {
    // OnStart uses the button without a check.
    check.Expect(Get<Button>() != nullptr, "its object needs a Button");
    CutSceneManager::ExpectCutScene(check, *this, cutscenes.str);
}

void LoadCutSceneBtn::OnStart() {
    // The manager is looked up at the click, so it needn't exist yet when the button starts.
    Get<Button>()->onClick.Add(*this, [this] { CutSceneManager::Instance->RunCutScene(cutscenes.str); });
}

} // namespace wenla
