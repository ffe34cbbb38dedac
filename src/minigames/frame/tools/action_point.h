/// Where a tool acts.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Collider;

/// On the tip of a tool. With a collider beside it, the tool acts wherever that collider touches.
class ActionPoint final : public Component {
public:
    /// Must be the `ZoneID` of the tasks that the tool is for.
    int aPointID = 0;
    Ref<Collider> collider;

    void OnLoaded() override;
    static void Describe(TypeTable<ActionPoint>& type);
};

/// A tool's tip, as of now.
struct ActionPointTransform {
    /// The action point's object, or else the drag copy; none when the tool is in the tray.
    Ref<SceneObject> transform;
    Ref<ActionPoint> actionPoint;
    bool needScreenToWorldTransfer = true;

    /// In the world. Throws without a `transform`.
    Vec2 position() const;
    Vec2 actionPointerPosition() const;
    /// The action point's collider, if it has one.
    Ref<Collider> TipCollider() const;
    /// By the tip's collider if there is one, and otherwise by its point.
    bool Touches(const Collider& area) const;
};

} // namespace wenla
