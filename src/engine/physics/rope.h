/// A hose or cord that hangs between two objects and swings as they move.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

/// A point of a `Rope`. Code may move its object; it then starts from rest there.
class RopeJoint final : public Component {
public:
    /// The farthest it can be from the next joint, or for the last one from the rope's end. World units.
    float distance = 1;

    static void Describe(TypeTable<RopeJoint>& type);

private:
    friend class Rope;

    Vec2 position_;
    Vec2 velocity_;
    /// Where the rope left its object.
    Vec2 placed_;
};

/// Moves the joints below its object, in their order, before other components update.
class Rope final : public Component {
public:
    /// The first joint stays on this object.
    Ref<SceneObject> start;
    Ref<SceneObject> end;
    Vec2 gravity{0, -30};
    /// How fast a swing dies away.
    float damping = 4;

    static void Describe(TypeTable<Rope>& type);

private:
    void OnUpdate() override;
    void Step(const std::vector<Ref<RopeJoint>>& joints, float seconds) const;
};

} // namespace wenla
