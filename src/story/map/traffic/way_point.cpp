/*
 * Picks the next junction for a car and passes a light's state on to the junctions it controls.
 */
#include "story/map/traffic/way_point.h"

#include "engine/types/type_table.h"
#include "frame/util/list_extensions.h"

namespace wenla {

void WayPoint::Describe(TypeTable<WayPoint>& type) {
    type.Field("nearestWays", &WayPoint::nearestWays)
        .Field("stopSign", &WayPoint::stopSign)
        .Field("endWay", &WayPoint::endWay);
}

Ref<WayPoint> WayPoint::GetWay(const Ref<WayPoint>& previous) {
    Ref<WayPoint> next = this;
    if (!nearestWays.empty()) {
        std::vector<Ref<WayPoint>> onward = nearestWays;
        // Works on a copy, so the junction keeps all its neighbours for the next car.
        std::erase(onward, previous);
        next = onward.empty() ? previous : ListExtensions::GetRandomItem(onward);
    }
    next->haveCar = true;
    haveCar = false;
    return next;
}

void Lighter::ShowRed(bool red) const {
    light->SetActive(red);
    for (const Ref<WayPoint>& point : stopPoint) {
        // `Car::WaitForGreen` polls this flag, so clearing it releases the waiting cars.
        point->stopSign = red;
    }
}

} // namespace wenla
