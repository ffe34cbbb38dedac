/// Finds colliders: `Physics::AtPoint(finger, Layer::Named("PlayZone"))`.
#pragma once

#include "engine/physics/collider.h"

namespace wenla {

/// Every query gives all its hits, in the order in which the colliders were enabled.
class Physics {
public:
    static std::vector<Ref<Collider>> AtPoint(Vec2 point, LayerMask layers = {});
    static std::vector<Ref<Collider>> InCircle(Vec2 center, float radius, LayerMask layers = {});
    /// Never the collider itself, and nothing when it cannot be hit.
    static std::vector<Ref<Collider>> Overlapping(const Collider& collider, LayerMask layers = {});

private:
    friend class Collider;

    static void Add(Collider& collider);
    static void Remove(const Collider& collider);
};

void RegisterPhysicsTypes(TypeRegistry& types);

} // namespace wenla
