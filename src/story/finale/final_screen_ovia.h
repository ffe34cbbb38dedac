/// The story's last picture, which fades in over the map, and the panel that holds it.
#pragma once

#include "engine/tween/tween.h"
#include "shell/windows/windows_manager.h"
#include "story/finale/finale_screen.h"

namespace wenla {

class FinalScreenOvia final : public FinaleScreen {
public:
    /// The picture; it fades as a whole.
    Ref<SceneObject> finalScreen;
    Ref<WindowsManager> exitWindow;
    /// Hidden while the picture shows.
    Ref<SceneObject> hideOnActive;

    void ShowBack();
    void Finish();

    static void Describe(TypeTable<FinalScreenOvia>& type);

private:
    void ShowLastDialog() override;
    void OnDisabled() override;
};

/// Opens and closes the picture in place of its own children.
class LastCutScenePanel final : public WindowsManager {
public:
    Ref<FinalScreenOvia> cutSceneInWorld;

    using WindowsManager::ShowWindow;
    void ShowWindow(bool stat, Ref<SceneObject> window = {}, bool deactivateSelf = true,
                    Callback<> onComplete = {}) override;

    static void Describe(TypeTable<LastCutScenePanel>& type);

private:
    Tween closing_;
};

} // namespace wenla
