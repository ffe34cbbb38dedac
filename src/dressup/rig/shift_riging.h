/// A part of an item that follows a tracking point.
#pragma once

#include "dressup/doll/init_on_equip.h"
#include "engine/scene/component.h"

namespace wenla {

class DollBones;
class TrackingPoint;

class ShiftRiging final : public Component, public IInitOnEquip {
public:
    std::string anchorName;
    /// Left out, the part rests where it is.
    Ref<TrackingPoint> mainTrackingPoint;
    /// How much of the point's movement it takes on.
    float pushup = 1;
    /// Turns with the point: about that point, or (the second type) on the spot.
    bool rotation = false;
    bool rotationSecondType = false;
    float shiftAngle = 0;
    bool scale = false;

    void OnEquip() override { Follow(); }

    static void Describe(TypeTable<ShiftRiging>& type);

private:
    void OnWake() override;
    void OnLateUpdate() override { Follow(); }
    void OnDestroyed() override;
    void Follow() const;

    Ref<DollBones> bones_;
    Ref<SceneObject> item_;
    /// Where it rests, within its item.
    Vec2 newZeroPos_;
};

} // namespace wenla
