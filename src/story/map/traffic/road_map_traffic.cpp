/*
 * Fills a road with cars at random places and keeps their number steady afterwards. Each car
 * reports the end of its drive to `Replace`, which removes it and spawns another near the start.
 */
#include "story/map/traffic/road_map_traffic.h"

#include "engine/physics/bezier_path.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "frame/util/list_extensions.h"
#include "story/map/traffic/car.h"

#include <algorithm>

namespace wenla {

namespace {

constexpr float kRoadStart = 0.01f;

} // namespace

void RoadMapTraffic::Describe(TypeTable<RoadMapTraffic>& type) {
    type.Required("roadPath", &RoadMapTraffic::roadPath)
        .Required("carTemplates", &RoadMapTraffic::carTemplates)
        .Field("carsOnRoad", &RoadMapTraffic::carsOnRoad)
        .Field("minDistance", &RoadMapTraffic::minDistance)
        .State("cars", &RoadMapTraffic::cars);
}

void RoadMapTraffic::SpawnCars() {
    // A negative count becomes 0 here; as a vector size it would turn into a huge number.
    std::vector<float> fractions(Max(0, carsOnRoad));
    std::generate(fractions.begin(), fractions.end(), [] { return Random::Float(kRoadStart, 1); });
    // Sorted, each place need only be compared with the last one kept.
    std::sort(fractions.begin(), fractions.end());

    const float gap = minDistance / roadPath->Length();
    std::optional<float> last;
    for (const float fraction : fractions) {
        // With `minDistance` 10 on a road 200 long the gap is 0.05: of 0.10, 0.12 and 0.16, the
        // second is dropped.
        if (!last || fraction - *last >= gap) {
            SpawnCar(fraction);
            last = fraction;
        }
    }
}

Car& RoadMapTraffic::SpawnCar(float fraction) {
    Car& car = World::Instantiate(*ListExtensions::GetRandomItem(carTemplates), Owner());
    car.InitCar(*roadPath, fraction);
    car.onCarFinished.Add(*this, &RoadMapTraffic::Replace);
    cars.emplace_back(car);
    return car;
}

void RoadMapTraffic::Replace(const Ref<Car>& finished) {
    // Leaves the list before it is destroyed, so `cars` does not keep a dead entry.
    RemoveFirst(cars, finished);
    finished->Owner().Destroy();
    SpawnCar(kRoadStart);
}

} // namespace wenla
