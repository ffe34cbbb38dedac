/// A tape that is pulled up to a mark, which ends its task.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace wenla {

class WaitTaskCure;

/// It does not know its stage: keep it inactive until then.
class MeasuringTape final : public Component, public IDragHandler {
public:
    /// The end that is pulled.
    Ref<SceneObject> roulette;
    /// The mark.
    Ref<SceneObject> target;
    Ref<WaitTaskCure> myTask;

    bool canDrag = true;

    static void Describe(TypeTable<MeasuringTape>& type);

private:
    void OnStart() override;
    void OnDrag(const PointerEvent& event) override;

    Vec2 startingPosition_;
};

} // namespace wenla
