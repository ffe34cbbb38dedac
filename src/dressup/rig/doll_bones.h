/// The scene's list of tracking points, and of the item parts that follow them.
#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

#include <map>
#include <optional>

namespace wenla {

class Lipsync;
class ShiftRiging;
class TrackingPoint;

using PointMap = std::map<std::string, Ref<TrackingPoint>, std::less<>>;

/// Lookups go through name maps made from the lists when first asked. A map is dropped, never edited, so
/// what is appended to a list after its map was made is found only once the map is made again.
class DollBones final : public Component {
public:
    std::vector<Ref<TrackingPoint>> anchoLookDirection;
    std::vector<Ref<ShiftRiging>> shifts;

    /// None in a scene that has none, and from the end of one until the next wakes.
    static Ref<DollBones> Inst();
    Ref<Lipsync> lipsing() const;

    /// It takes the place of a point of the same name, or else joins the list.
    void AddAnchor(TrackingPoint& point);
    /// By anchor name, and by object name. A miss is logged.
    Ref<TrackingPoint> GetAnchor(const std::string& key);
    Ref<ShiftRiging> GetShifts(const std::string& key);
    void RemoveAnchor() { anchors_.reset(); }
    /// Once a lookup has made the map of followers, removing one re-anchors all the others.
    void RemoveShifts(const std::string& key);
    void Reset();

    static void Describe(TypeTable<DollBones>& type);

private:
    void OnWake() override { destroyed_ = false; }
    void OnDestroyed() override { destroyed_ = true; }

    static inline RunValue<bool> destroyed_;
    std::optional<PointMap> anchors_;
    std::optional<std::map<std::string, Ref<ShiftRiging>, std::less<>>> followers_;
};

/// The tracking points of one face.
class DollFace final : public Component {
public:
    std::vector<Ref<TrackingPoint>> anchoLookDirection;

    /// Its map of names is made on the first lookup.
    Ref<TrackingPoint> GetAnchor(std::string_view key);

    static void Describe(TypeTable<DollFace>& type);

private:
    std::optional<PointMap> anchors_;
};

} // namespace wenla
