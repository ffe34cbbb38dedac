/// Keeps one lane of the map busy: a car that leaves at its end is replaced at its start.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class BezierPath;
class Car;

class RoadMapTraffic final : public Component {
public:
    Ref<BezierPath> roadPath;
    std::vector<Ref<Car>> carTemplates;
    /// At most: those that would start within `minDistance` of the one before are left out.
    int carsOnRoad = 0;
    float minDistance = 10;

    std::vector<Ref<Car>> cars;

    void SpawnCars();
    Car& SpawnCar(float fraction);

    static void Describe(TypeTable<RoadMapTraffic>& type);

private:
    void OnStart() override { SpawnCars(); }
    void Replace(const Ref<Car>& finished);
};

} // namespace wenla
