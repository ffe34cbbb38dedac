/// A moving point of the doll that parts of items can follow.
#pragma once

#include "dressup/doll/init_on_equip.h"
#include "engine/scene/component.h"

namespace wenla {

class TrackingPoint final : public Component, public IInitOnEquip {
public:
    /// Unique among the scene's points.
    std::string name;
    /// Where it rests.
    Ref<SceneObject> zeroPoint;

    Vec2 GetShift() const { return GetNowPoint() - GetZeroPoint(); }
    float GetLocalRotation() const { return Owner().LocalRotation(); }
    Vec2 GetZeroPoint() const { return zeroPoint->Position(); }
    Vec2 GetNowPoint() const { return Position(); }
    void OnEquip() override;

    static void Describe(TypeTable<TrackingPoint>& type);

private:
    void OnStart() override;
};

} // namespace wenla
