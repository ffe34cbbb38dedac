/// Tools in the hand that show their work.
#pragma once

#include "minigames/tasks/zones/pass_zone_interractable.h"

#include <optional>

namespace wenla {

class Animator;
class ErasingMask;
class PolygonCollider;

/// Its animator's "IsActive" is true while it is over a task that it can work on.
class AnimatedContactControlledItem final : public DedicatedControlledItem {
public:
    Ref<Animator> animator;

    void MoveTo(Vec2 target) override;
    void ReturnItem() override;

    static void Describe(TypeTable<AnimatedContactControlledItem>& type);

private:
    void CheckZone();
};

class GelControlledItem final : public PassZoneInterractable {
public:
    Ref<SceneObject> particlesTemplate;

    /// Leaves a copy of the template at its action point.
    void SpawnParticles();

    static void Describe(TypeTable<GelControlledItem>& type);
};

/// Rubs a mask wherever its point is inside an area.
class Brush final : public Component {
public:
    Ref<ErasingMask> HeightMap;
    Ref<SceneObject> fingertr;
    Ref<PolygonCollider> hIdeGraphics;

    /// Takes the finger's point while it is inside the area, and paints at the last point taken.
    void Draw();
    /// Parks the painting point off the mask, so that nothing is painted until the finger comes in.
    void MoveToZero() { drawPosition_.reset(); }

    static void Describe(TypeTable<Brush>& type);

private:
    void OnStart() override { MoveToZero(); }
    void OnUpdate() override { Draw(); }

    std::optional<Vec2> drawPosition_;
};

} // namespace wenla
