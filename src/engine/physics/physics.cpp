/*
 * Answers queries by testing an area against each enabled collider in turn. Colliders come and go
 * through Add and Remove as they are enabled and disabled; the public queries differ only in the
 * area that they hand to Touching.
 */
#include "engine/physics/physics.h"

#include "engine/core/per_run.h"
#include "engine/physics/bezier_path.h"
#include "engine/physics/rope.h"
#include "engine/physics/spring.h"
#include "engine/types/type_registry.h"

namespace wenla {
namespace {

struct EnabledColliders {
    std::vector<Ref<Collider>> list;
};

std::vector<Ref<Collider>> Touching(const Area& area, LayerMask layers, const Collider* except = nullptr) {
    std::vector<Ref<Collider>> hits;
    for (const Ref<Collider>& collider : PerRun<EnabledColliders>().list) {
        // The reference is tested before it is used, and the world area comes last, since it is
        // built anew for each collider that gets that far.
        if (collider && collider != except && layers.Has(collider->Owner().GetLayer()) &&
            collider->CanBeHit() && area.Overlaps(collider->WorldArea())) {
            hits.push_back(collider);
        }
    }
    return hits;
}

} // namespace

std::vector<Ref<Collider>> Physics::AtPoint(Vec2 point, LayerMask layers) {
    // A disc of radius 0 is a point, so both queries share one test.
    return InCircle(point, 0, layers);
}

std::vector<Ref<Collider>> Physics::InCircle(Vec2 center, float radius, LayerMask layers) {
    return Touching(Area::Disc(center, radius), layers);
}

std::vector<Ref<Collider>> Physics::Overlapping(const Collider& collider, LayerMask layers) {
    // Touching asks CanBeHit only of the colliders in the list, so the one that is asked about is
    // tested here.
    return collider.CanBeHit() ? Touching(collider.WorldArea(), layers, &collider)
                               : std::vector<Ref<Collider>>();
}

void Physics::Add(Collider& collider) {
    PerRun<EnabledColliders>().list.emplace_back(collider);
}

void Physics::Remove(const Collider& collider) {
    RemoveFirst(PerRun<EnabledColliders>().list, &collider);
}

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<Collider, BoxCollider, CircleCollider, PolygonCollider, BezierPath, Rope, RopeJoint, Spring>();
}

} // namespace wenla
