/// The beauty salon's window, used once for the eyes and once for the lips.
#pragma once

#include "shell/windows/world_window.h"

namespace wenla {

class ParticleEffect;

class MakeUpWindow final : public WorldWindow {
public:
    /// For the scene's own use: the window plays nothing when a stage ends.
    Ref<ParticleEffect> finishStageParticles;
    Ref<SceneObject> eyeStage;
    Ref<SceneObject> lipStage;

    /// 0 while the eyes are being done.
    int currentStage = 0;

    void FinishStage();

    static void Describe(TypeTable<MakeUpWindow>& type);

private:
    Routine Finishing();

    TaskHandle finishing_;
};

} // namespace wenla
