/// A double of the tool goes from point to point by itself, and leaves something at each.
#pragma once

#include "minigames/frame/cures/wait_task_with_parts.h"

namespace wenla {

/// It visits one point for each task part, and the stage gets the parts all at once at the end.
class AutoMoveByPointsTask final : public WaitTaskWithParts {
public:
    /// The double; inactive until then.
    Ref<SceneObject> itemInHand;
    /// Each is shown when it is reached.
    std::vector<Ref<SceneObject>> objectsToOpen;
    /// World units a second.
    float speed = 1;
    float delayBetweenParts = 1;

    void StartCure(Callback<> onResult) override;
    void EndTask() override;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<AutoMoveByPointsTask>& type);

private:
    Routine VisitPoints();

    Ref<SceneObject> gameItem_;
};

} // namespace wenla
