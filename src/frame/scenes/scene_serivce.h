/// Switches among the scenes that have a `SceneId`, and frees unused assets after every load in the game.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "frame/scenes/scene_id.h"

namespace wenla {

class LoadScreen;

class SceneSerivce final : public Component {
public:
    Ref<LoadScreen> loadScreen;

    Event<SceneId> OnLoadingStarted;
    /// After every scene load, whoever asked for it.
    Event<SceneId> OnLoadingComplete;
    /// For every accepted switch, with or without the load screen.
    Event<> OnLoadScreenStartShowing;
    Event<> OnLoadScreenShowed;
    Event<> OnLoadScreenHided;

    /// Ignored during a switch. A scene that is missing is logged, and the present one stays.
    void LoadScene(SceneId sceneId, bool isLoadSceenNeeded = true);

    /// `None` in the game's own scenes.
    static SceneId CurrentScene();
    static std::vector<SceneId> TotalScenes() { return EnumValues<SceneId>(); }
    /// The current scene as the last switch began.
    SceneId LastSceneId() const { return lastSceneId_; }

    static void Describe(TypeTable<SceneSerivce>& type);

private:
    void OnWake() override;
    void Load(SceneId sceneId);
    void OnSceneLoaded();
    void EndSwitch();

    SceneId lastSceneId_ = SceneId::None;
    bool loadingInProgress_ = false;
};

} // namespace wenla
