/// On the root of a dedicated tool's copy, which lives in the world.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class ActionPoint;
class SpriteRenderer;
struct PointerEvent;

class DedicatedControlledItem : public Component {
public:
    /// Keeps its sprite between the sides of the screen.
    bool controlOffScreen = false;
    /// For tools of the scene's own to tune; nothing in the base reads these three.
    bool accelerating = false;
    float aPointTouchDistance = 0;
    Vec2 lastAPointPosition;

    Ref<ActionPoint> aPoint;
    /// Where it appeared, and flies back to.
    Vec2 startingPosition;
    /// It is being dragged.
    bool taken = false;

    virtual Vec2 CurrentPosition() const { return Position(); }
    virtual void OnDrag(const PointerEvent& event);
    virtual void MoveTo(Vec2 target);
    virtual void Init(const PointerEvent& event);
    virtual void Hide(bool hidden) { Owner().SetActive(!hidden); }
    /// It has been mirrored.
    virtual void OnRotate() {}
    /// It has been let go, and is about to fly back.
    virtual void ReturnItem() { controlOffScreen = false; }

    static void Describe(TypeTable<DedicatedControlledItem>& type);

protected:
    void OnStart() override;

private:
    Ref<SpriteRenderer> mainSprite_;
};

} // namespace wenla
