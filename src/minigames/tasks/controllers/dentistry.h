/// The dentist's. Its short finish show does not raise `onMiniGameFinished`.
#pragma once

#include "minigames/tasks/controllers/salon_controller.h"

namespace wenla {

class Dentistry final : public SalonController {
public:
    /// The pads on the teeth, which close for the last stage.
    Ref<SceneObject> lockPadingsClosed;
    Ref<SceneObject> lockPadingsOpen;

    static void Describe(TypeTable<Dentistry>& type);

private:
    void NextStep() override;
    Routine FinishingMiniGame() override;
};

} // namespace wenla
