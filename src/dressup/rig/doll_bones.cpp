/*
 * Registers tracking points and item parts, and finds them by name. TrackingPoint and ShiftRiging
 * reach the registry through Inst and enter themselves in its lists. The two name maps are caches
 * over those lists, built by the first lookup and dropped when an entry is replaced or removed.
 * DollFace builds the same kind of map for its own points, without the scene-wide access.
 */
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

/// Made on the first lookup, by anchor name.
const PointMap& MapOf(std::optional<PointMap>& map, const std::vector<Ref<TrackingPoint>>& points) {
    if (!map) {
        map.emplace();
        for (const Ref<TrackingPoint>& point : points) {
            if (point) {
                // An existing key is kept by emplace, so of two points with one name the earlier
                // in the list is found.
                map->emplace(point->name, point);
            }
        }
    }
    return *map;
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
    // The flag is tested before the lookup, so code that runs while a scene is torn down gets none
    // instead of starting a search.
    if (*destroyed_) {
        return {};
    }
    if (!found) {
        found = World::Find<DollBones>(Search::IncludeInactive);
    }
    return found;
}

Ref<Lipsync> DollBones::lipsing() const {
    return *destroyed_ ? Ref<Lipsync>() : Get<Lipsync>();
}

void DollBones::AddAnchor(TrackingPoint& point) {
    if (const Ref<TrackingPoint> namesake = FindPoint(anchoLookDirection, point.name)) {
        // The new point keeps the old one's place in the list. The map must go, because it would
        // still lead to the replaced point.
        anchoLookDirection.at(IndexOf(anchoLookDirection, namesake)) = point;
        anchors_.reset();
    } else {
        anchoLookDirection.emplace_back(point);
    }
}

Ref<TrackingPoint> DollBones::GetAnchor(const std::string& key) {
    const auto& anchors = MapOf(anchors_, anchoLookDirection);
    const auto found = anchors.find(key);
    if (found == anchors.end()) {
        ReportMissing(key);
        return {};
    }
    return found->second;
}

Ref<ShiftRiging> DollBones::GetShifts(const std::string& key) {
    if (!followers_) {
        followers_.emplace();
        for (const Ref<ShiftRiging>& follower : shifts) {
            if (follower) {
                // Keyed by the name of the follower's object, not by its anchorName.
                followers_->emplace(follower->Name(), follower);
            }
        }
    }
    const auto found = followers_->find(key);
    if (found == followers_->end()) {
        ReportMissing(key);
        return {};
    }
    return found->second;
}

void DollBones::RemoveShifts(const std::string& key) {
    if (!followers_) {
        return;
    }
    if (!followers_->erase(key)) {
        ReportMissing(key);
        return;
    }
    // The shifts list is left as it is; ShiftRiging::OnDestroyed takes its entry out after this
    // returns.
    followers_.reset();
    // A copy is walked, so the loop holds even if an OnEquip call changes the list.
    for (const Ref<TrackingPoint>& point : std::vector(anchoLookDirection)) {
        if (point) {
            point->OnEquip();
        }
    }
}

void DollBones::Reset() {
    anchoLookDirection.clear();
    shifts.clear();
    anchors_.reset();
    followers_.reset();
}

void DollFace::Describe(TypeTable<DollFace>& type) {
    type.Field("anchoLookDirection", &DollFace::anchoLookDirection);
}

Ref<TrackingPoint> DollFace::GetAnchor(std::string_view key) {
    const auto& anchors = MapOf(anchors_, anchoLookDirection);
    const auto found = anchors.find(key);
    // A miss is not logged here, unlike in DollBones.
    return found == anchors.end() ? nullptr : found->second;
}

} // namespace wenla
