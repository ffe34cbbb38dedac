/// The scene's list of tracking points, and of the item parts that follow them.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Lipsync;
class ShiftRiging;
class TrackingPoint;

class DollBones final : public Component {
public:
    std::vector<Ref<TrackingPoint>> anchoLookDirection;
    std::vector<Ref<ShiftRiging>> shifts;

    /// None in a scene that has none.
    static Ref<DollBones> Inst();
    Ref<Lipsync> lipsing() const;

    /// It takes the place of a point of the same name.
    void AddAnchor(TrackingPoint& point);
    /// By anchor name, and by object name. A miss is logged.
    Ref<TrackingPoint> GetAnchor(std::string_view key) const;
    Ref<ShiftRiging> GetShifts(std::string_view key) const;
    void RemoveShifts(const ShiftRiging& follower);
    void Reset();

    static void Describe(TypeTable<DollBones>& type);
};

/// The tracking points of one face.
class DollFace final : public Component {
public:
    std::vector<Ref<TrackingPoint>> anchoLookDirection;

    Ref<TrackingPoint> GetAnchor(std::string_view key) const;

    static void Describe(TypeTable<DollFace>& type);
};

} // namespace wenla
