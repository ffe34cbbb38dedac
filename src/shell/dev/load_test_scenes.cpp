/*
 * Makes a button for each listed scene at the start; a press sends that scene's key through
 * LoadScene to the loading screen.
 */
#include "shell/dev/load_test_scenes.h"

#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "shell/dev/list_button.h"
#include "shell/transitions/loading_screen.h"

namespace wenla {

void LoadTestScenes::Describe(TypeTable<LoadTestScenes>& type) {
    type.Field("scenes", &LoadTestScenes::scenes)
        .Required("buttonTemplate", &LoadTestScenes::buttonTemplate)
        .Required("buttonContainer", &LoadTestScenes::buttonContainer)
        .Operation("LoadScene", &LoadTestScenes::LoadScene);
}

void LoadTestScenes::OnStart() {
    for (const SceneAddress& scene : scenes) {
        // The callback owns a copy of the key, so it does not depend on the list entry after the
        // loop.
        AddListButton(*buttonTemplate, *buttonContainer, scene.key)
            .onClick.Add(*this, [this, name = scene.key] { LoadScene(name); });
    }
}

void LoadTestScenes::LoadScene(const std::string& name) {
    LoadingScreen::Instance->LoadNewScene(name);
}

} // namespace wenla
