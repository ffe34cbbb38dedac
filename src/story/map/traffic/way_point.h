/// A road network of junctions, and the traffic lights that stop cars at them.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class WayPoint final : public Component {
public:
    std::vector<Ref<WayPoint>> nearestWays;
    /// A red light stops cars here.
    bool stopSign = false;
    /// A car is driving towards it.
    bool haveCar = false;
    /// Marks a road's end in the scene; the cars do not ask.
    bool endWay = false;

    /// A neighbour at random, and back to `previous` only from a dead end. Itself when it has none.
    Ref<WayPoint> GetWay(const Ref<WayPoint>& previous);

    static void Describe(TypeTable<WayPoint>& type);
};

struct Lighter {
    /// The red lamp.
    Ref<SceneObject> light;
    std::vector<Ref<WayPoint>> stopPoint;

    void StopLight() const { ShowRed(true); }
    void GoLight() const { ShowRed(false); }

private:
    void ShowRed(bool red) const;
};

} // namespace wenla
