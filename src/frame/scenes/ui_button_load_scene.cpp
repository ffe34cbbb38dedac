/*
 * On a click, asks the injected scene service for the scene set in its fields.
 */
#include "frame/scenes/ui_button_load_scene.h"

#include "engine/types/type_table.h"
#include "frame/scenes/scene_serivce.h"

namespace wenla {

void UiButtonLoadScene::Describe(TypeTable<UiButtonLoadScene>& type) {
    type.Base<TapAction>()
        .Field("sceneId", &UiButtonLoadScene::sceneId)
        .Field("withLoadScreen", &UiButtonLoadScene::withLoadScreen)
        .Inject(&UiButtonLoadScene::sceneSerivce_);
}

void UiButtonLoadScene::Click() {
    // Passed explicitly, because LoadScene shows the screen by default and this button does not.
    sceneSerivce_->LoadScene(sceneId, withLoadScreen);
}

} // namespace wenla
