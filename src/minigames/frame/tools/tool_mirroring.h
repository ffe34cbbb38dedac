/// What decides which way a mirroring tool faces.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Collider;

/// Below a tool's copy: the point that is tested, which differs with the way the tool faces so that it
/// does not flicker at the border.
class GameItemRotationPoint final : public Component {
public:
    Ref<SceneObject> defaultAnchor;
    Ref<SceneObject> rotatedAnchor;

    Vec2 AnchorPosition() const;

    static void Describe(TypeTable<GameItemRotationPoint>& type);

private:
    void OnStart() override;

    float scaleSign_ = 1;
};

/// The area in which a tool faces the other way.
class RotationField final : public Component {
public:
    Ref<Collider> negativeField;

    bool InNegativeField(Vec2 point) const;

    static void Describe(TypeTable<RotationField>& type);
};

} // namespace wenla
