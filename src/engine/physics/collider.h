/// The areas that tools, fingers and queries can hit. Nothing bounces off them.
#pragma once

#include "engine/physics/area.h"
#include "engine/scene/component.h"

namespace wenla {

/// Its area is worked out at each call, so it is never behind a move.
class Collider : public Component {
public:
    /// Shifts the area within its object.
    Vec2 offset;

    /// In the world. Also of a template, and while disabled.
    virtual Area WorldArea() const = 0;
    Rect Bounds() const { return WorldArea().Bounds(); }

    /// Enabled, on an active object. One that is not is missed by every test and query.
    bool CanBeHit() const { return IsEnabled() && Owner().IsActiveInWorld(); }
    bool Contains(Vec2 worldPoint) const { return CanBeHit() && WorldArea().Contains(worldPoint); }
    bool Overlaps(const Collider& other) const;

    static void Describe(TypeTable<Collider>& type);

protected:
    /// From the area's own space to the world, `shift` and `offset` included.
    Affine Placement(Vec2 shift = {}) const;

private:
    void OnEnabled() final;
    void OnDisabled() final;
};

class BoxCollider final : public Collider {
public:
    Vec2 size{1, 1};

    Area WorldArea() const override;
    static void Describe(TypeTable<BoxCollider>& type);
};

class CircleCollider final : public Collider {
public:
    /// Grows with the larger of its object's two scales.
    float radius = 0.5f;

    Area WorldArea() const override;
    static void Describe(TypeTable<CircleCollider>& type);
};

class PolygonCollider final : public Collider {
public:
    /// Numbers, or a drawing's shape or sprite. Without any it follows the sprite that its object shows.
    std::vector<Vec2> points;
    /// The point among `points` that lies at the object's position; for an object that was placed with
    /// `at: drawing#name`, the same name.
    Vec2 pivot;

    Area WorldArea() const override;
    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<PolygonCollider>& type);
};

} // namespace wenla
