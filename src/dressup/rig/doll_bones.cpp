#include "dressup/rig/doll_bones.h"

#include "dressup/rig/lipsync.h"
#include "dressup/rig/shift_riging.h"
#include "dressup/rig/tracking_point.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"

namespace wenla {

namespace {

Ref<TrackingPoint> FindPoint(const std::vector<Ref<TrackingPoint>>& points, std::string_view name) {
    for (const Ref<TrackingPoint>& point : points) {
        if (point && point->name == name) {
            return point;
        }
    }
    return {};
}

void ReportMissing(std::string_view key) {
    Log::Info("Key {} Not Contains", key);
}

} // namespace

void DollBones::Describe(TypeTable<DollBones>& type) {
    type.Field("anchoLookDirection", &DollBones::anchoLookDirection).Operation("Reset", &DollBones::Reset);
}

Ref<DollBones> DollBones::Inst() {
    static Ref<DollBones> found;
    if (!found) {
        found = World::Find<DollBones>(Search::IncludeInactive);
    }
    return found;
}

Ref<Lipsync> DollBones::lipsing() const {
    return Get<Lipsync>();
}

void DollBones::AddAnchor(TrackingPoint& point) {
    if (const Ref<TrackingPoint> namesake = FindPoint(anchoLookDirection, point.name)) {
        anchoLookDirection.at(IndexOf(anchoLookDirection, namesake)) = point;
    } else {
        anchoLookDirection.emplace_back(point);
    }
}

Ref<TrackingPoint> DollBones::GetAnchor(std::string_view key) const {
    const Ref<TrackingPoint> point = FindPoint(anchoLookDirection, key);
    if (!point) {
        ReportMissing(key);
    }
    return point;
}

Ref<ShiftRiging> DollBones::GetShifts(std::string_view key) const {
    for (const Ref<ShiftRiging>& follower : shifts) {
        if (follower && follower->Name() == key) {
            return follower;
        }
    }
    ReportMissing(key);
    return {};
}

void DollBones::RemoveShifts(const ShiftRiging& follower) {
    std::erase_if(shifts, [&](const Ref<ShiftRiging>& listed) { return !listed || listed == &follower; });
}

void DollBones::Reset() {
    anchoLookDirection.clear();
    shifts.clear();
}

void DollFace::Describe(TypeTable<DollFace>& type) {
    type.Field("anchoLookDirection", &DollFace::anchoLookDirection);
}

Ref<TrackingPoint> DollFace::GetAnchor(std::string_view key) const {
    return FindPoint(anchoLookDirection, key);
}

} // namespace wenla
