/*
 * Runs one scene switch at a time. LoadScene claims the switch, shows the load screen if asked,
 * and Load starts the world's load. Success comes back through OnSceneLoaded and failure through
 * the callback in Load; both finish in EndSwitch, which hides the screen and frees the service for
 * the next switch.
 */
#include "frame/scenes/scene_serivce.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "frame/scenes/load_screen.h"

namespace wenla {

void SceneSerivce::Describe(TypeTable<SceneSerivce>& type) {
    type.Required("loadScreen", &SceneSerivce::loadScreen)
        .State("loadingInProgress", &SceneSerivce::loadingInProgress_);
}

void SceneSerivce::OnWake() {
    World::sceneLoaded.Add(*this, &SceneSerivce::OnSceneLoaded);
}

SceneId SceneSerivce::CurrentScene() {
    return ParseEnum<SceneId>(World::SceneName()).value_or(SceneId::None);
}

void SceneSerivce::LoadScene(SceneId sceneId, bool isLoadSceenNeeded) {
    // Sets the flag and reads its old value in one step, so a second call, even from a listener of
    // the events below, returns here.
    if (std::exchange(loadingInProgress_, true)) {
        return;
    }
    lastSceneId_ = CurrentScene();
    OnLoadingStarted.Raise(sceneId);
    OnLoadScreenStartShowing.Raise();
    if (!isLoadSceenNeeded) {
        Load(sceneId);
        return;
    }
    loadScreen->Show({*this, [this, sceneId] {
                          OnLoadScreenShowed.Raise();
                          Load(sceneId);
                      }});
}

void SceneSerivce::Load(SceneId sceneId) {
    const auto onDone = [this, sceneId](const std::string& failure) {
        // Only failure is handled, because a load that succeeds ends its switch in OnSceneLoaded.
        if (!failure.empty()) {
            Log::Error("The scene {} cannot be loaded: {}", sceneId, failure);
            EndSwitch();
        }
    };
    World::LoadScene(EnumName(sceneId), {*this, onDone});
}

void SceneSerivce::OnSceneLoaded() {
    OnLoadingComplete.Raise(CurrentScene());
    Assets::Sweep();
    EndSwitch();
}

void SceneSerivce::EndSwitch() {
    if (!loadScreen->IsShowed()) {
        loadingInProgress_ = false;
        return;
    }
    loadScreen->Hide({*this, [this] {
                          OnLoadScreenHided.Raise();
                          // Cleared after the event, so a LoadScene called by one of its listeners
                          // is still ignored.
                          loadingInProgress_ = false;
                      }});
}

} // namespace wenla
