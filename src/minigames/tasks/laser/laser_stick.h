/// A four-way stick that is steered by dragging.
#pragma once

#include "engine/core/enums.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace wenla {

struct PointerEvent;

class LaserStick final : public Component, public IDragHandler {
public:
    WENLA_NESTED_ENUM(JoyStickStates, Neutral, Left, Right, Top, Down)

    // Its pictures, of which one shows at a time.
    Ref<SceneObject> neutralPos;
    Ref<SceneObject> leftPos;
    Ref<SceneObject> rightPos;
    Ref<SceneObject> topPos;
    Ref<SceneObject> downPos;
    Ref<SceneObject> center;
    /// The radius about `center` in which it stays neutral, in world units.
    float threshHold = 0;
    /// With the direction: in every frame of a drag, and with zero at its end.
    Event<Vec2> onMove;

    JoyStickStates CurrentState = JoyStickStates::Neutral;

    void SetBlock(bool block);

    static void Describe(TypeTable<LaserStick>& type);

private:
    void OnStart() override { SetState(JoyStickStates::Neutral); }
    void OnUpdate() override;
    void OnBeginDrag(const PointerEvent&) override { inDrag_ = true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;
    void SetState(JoyStickStates state);

    Vec2 direction_;
    bool inDrag_ = false;
    bool blocked_ = false;
};

} // namespace wenla
