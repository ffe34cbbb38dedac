/// The panel round a coin label. It slides in and out by its animator, not as a window does.
#pragma once

#include "shell/windows/windows_manager.h"

namespace wenla {

class Animator;

/// Author it active: one that starts hidden has to start in order to register its label.
class GoldCounterPanel final : public WindowsManager {
public:
    /// With the bool "Show".
    Ref<Animator> goldCounterAnimator;
    bool isActiveOnStart = false;

    using WindowsManager::ShowWindow;
    /// Only `stat` counts; the callback is never run.
    void ShowWindow(bool stat, Ref<SceneObject> window = {}, bool deactivateSelf = true,
                    Callback<> onComplete = {}) override;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<GoldCounterPanel>& type);

private:
    void OnStart() override;
};

} // namespace wenla
