/// A tassel or tuft of bristles that swings about its object's position when it is pushed.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Spring final : public Component {
public:
    /// The way it points at rest, in the world.
    Vec2 direction{0, -1};
    /// Degrees a second that one unit of force, across it, adds to its swing.
    float response = 2;
    float swingsPerSecond = 2.5f;
    /// How fast a swing dies away.
    float damping = 6;
    float maxAngle = 40;

    /// One push; call it each frame for a lasting one.
    void AddForce(Vec2 force) { speed_ += Cross(direction.Normalized(), force) * response; }

    static void Describe(TypeTable<Spring>& type);

private:
    void OnUpdate() override;

    /// From its authored rotation.
    float angle_ = 0;
    float speed_ = 0;
    /// The part of its object's local rotation that is the swing's.
    float applied_ = 0;
};

} // namespace wenla
