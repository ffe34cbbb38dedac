/*
 * Gives each kind of collider its area in the world and enters it with Physics while it is
 * enabled. Each WorldArea builds a new Area by way of Placement, so tests use the object's present
 * matrix.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"

namespace wenla {

void Collider::Describe(TypeTable<Collider>& type) {
    type.Field("offset", &Collider::offset);
}

bool Collider::Overlaps(const Collider& other) const {
    return CanBeHit() && other.CanBeHit() && WorldArea().Overlaps(other.WorldArea());
}

Affine Collider::Placement(Vec2 shift) const {
    // The shift comes before the owner's matrix, so it turns and scales with the object.
    return Owner().WorldMatrix() * Affine{.offset = offset + shift};
}

void Collider::OnEnabled() {
    Physics::Add(*this);
}

void Collider::OnDisabled() {
    Physics::Remove(*this);
}

void BoxCollider::Describe(TypeTable<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::size);
}

Area BoxCollider::WorldArea() const {
    const Vec2 half = size / 2;
    return Area::Polygons({{-half, {half.x, -half.y}, half, {-half.x, half.y}}}, Placement());
}

void CircleCollider::Describe(TypeTable<CircleCollider>& type) {
    type.Base<Collider>().Field("radius", &CircleCollider::radius);
}

Area CircleCollider::WorldArea() const {
    const Affine placement = Placement();
    // A disc cannot be stretched to an ellipse, so the longer axis decides: radius 0.5 under axes
    // of length 2 and 3 becomes 1.5.
    return Area::Disc(placement.offset, radius * Max(placement.xAxis.Length(), placement.yAxis.Length()));
}

void PolygonCollider::Describe(TypeTable<PolygonCollider>& type) {
    type.Base<Collider>().Field("points", &PolygonCollider::points).Field("pivot", &PolygonCollider::pivot);
}

Area PolygonCollider::WorldArea() const {
    if (!points.empty()) {
        // Taking the pivot away brings that point to the object's position, before `offset` is
        // added.
        return Area::Polygons({points}, Placement(-pivot));
    }
    const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>();
    if (!renderer || !renderer->sprite) {
        // An area without polygons touches nothing.
        return Area::Polygons({}, Placement());
    }
    const Affine flip{{renderer->flipX ? -1.f : 1.f, 0}, {0, renderer->flipY ? -1.f : 1.f}, {}};
    // The flip applies first, so the outline is mirrored about its own origin and `offset` is not.
    return Area::Polygons(renderer->sprite->outline, Placement() * flip);
}

void PolygonCollider::Validate(ContentCheck& check) const {
    if (points.empty()) {
        check.Expect(bool(Get<SpriteRenderer>()),
                     "a PolygonCollider needs points, or a SpriteRenderer to follow");
    } else {
        check.Expect(points.size() >= 3, "a PolygonCollider needs at least three points");
    }
}

} // namespace wenla
