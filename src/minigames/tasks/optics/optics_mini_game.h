/// The optician's: it brings each station out at its stage, and turns the tray's first pages itself.
#pragma once

#include "minigames/frame/tray/stage_change_helper.h"
#include "minigames/tasks/controllers/salon_controller.h"

namespace wenla {

class OpticsMiniGame final : public DragSalonController {
public:
    std::vector<Ref<SceneObject>> lettersMiniGame;
    Ref<SceneObject> GlassesMiniGame;
    Ref<SceneObject> laserMiniGame;
    /// May be none.
    Ref<SceneObject> daltonMiniGame;

    void StartDioptricGame();
    void StartLaserMiniGame();
    void StartDaltronMiniGame();

    int PagesTurnedByCode() const override { return 3; }
    static void Describe(TypeTable<OpticsMiniGame>& type);

private:
    /// Brings out the station of the stage, so that its tasks can be started.
    void PrepareStage() override;
};

/// Brings `doll` out with the tray's last page, unless the lenses have been chosen already.
class OpticStageHelper final : public StageChangeHelper {
public:
    Ref<SceneObject> doll;

    void ChangeStage(int frame) override;

    static void Describe(TypeTable<OpticStageHelper>& type);
};

/// Carries no state and no behaviour: a scene may hold one, and nothing reads it.
class NewBehaviourScript final : public Component {};

} // namespace wenla
