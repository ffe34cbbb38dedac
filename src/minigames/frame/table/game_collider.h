/// One zone of the client, in which tools start tasks.
#pragma once

#include "engine/core/enums.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/types/describe.h"

#include <vector>

namespace wenla {

class Collider;
class Cure;
class ParticleEffect;
struct ActionPointTransform;

/// `FreeZone` is for work away from the face.
WENLA_ENUM(colliderZoneName, LeftCheek, RightCheek, forehead, nouse, cheen, eyeLeft, eyeRight, browLeft,
           browRight, RightHairDownPart, LeftHairDownPart, LeftHairUpperPart, RightHairUpperPart,
           LeftHairFrontPart, RightHairFrontPart, UpTeeth_collider, DownTeeth_collider, FreeZone, none, face)

struct GameCollider {
    colliderZoneName zone = colliderZoneName::LeftCheek;
    /// The zone's tasks are below this collider's object.
    Ref<Collider> collider;
    /// Lent to the tasks that have none of their own.
    Ref<ParticleEffect> particleDone;

    bool Contains(Vec2 worldPoint) const;
    /// By the collider on the tool's tip if it has one, and otherwise by its point.
    bool Contains(const ActionPointTransform& tool) const;
    void ActivateZone() const;
    void DeactivateZone() const;
    /// The current stage's tasks that are not running. A zone that has none switches itself off, so that
    /// the zones it overlaps get their turn.
    std::vector<Ref<Cure>> GetCureMethods() const;

    static void Describe(TypeTable<GameCollider>& type);
};

} // namespace wenla
