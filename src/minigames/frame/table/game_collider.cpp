/*
 * Answers whether a point or tool is in a zone, switches the zone's collider on and off, and finds
 * the tasks that can start there. A zone without a collider contains nothing and has no tasks.
 */
#include "minigames/frame/table/game_collider.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_effect.h"
#include "engine/types/type_table.h"
#include "minigames/frame/cures/cure.h"
#include "minigames/frame/tools/action_point.h"

namespace wenla {

void GameCollider::Describe(TypeTable<GameCollider>& type) {
    type.Required("zone", &GameCollider::zone)
        .Required("collider", &GameCollider::collider)
        .Field("particleDone", &GameCollider::particleDone);
}

bool GameCollider::Contains(Vec2 worldPoint) const {
    return collider && collider->Contains(worldPoint);
}

bool GameCollider::Contains(const ActionPointTransform& tool) const {
    return collider && tool.Touches(*collider);
}

void GameCollider::ActivateZone() const {
    if (collider) {
        collider->SetEnabled(true);
    }
}

void GameCollider::DeactivateZone() const {
    if (collider) {
        collider->SetEnabled(false);
    }
}

// Although const, it changes the scene: it may switch the collider off and it sets the particles
// of the tasks it returns. Callers that still need an empty zone must call ActivateZone
// afterwards.
std::vector<Ref<Cure>> GameCollider::GetCureMethods() const {
    if (!collider) {
        return {};
    }
    std::vector<Ref<Cure>> cures = collider->Owner().FindAllBelow<Cure>(Search::IncludeInactive);
    std::erase_if(cures, [](const Ref<Cure>& cure) { return cure->active || !cure->IsOfCurrentStage(); });
    if (cures.empty()) {
        DeactivateZone();
    }
    for (const Ref<Cure>& cure : cures) {
        if (!cure->ownParticles) {
            // Done at each query, and also when the zone has no particles, so it replaces whatever
            // the task held before.
            cure->particleDone = particleDone;
        } else if (!cure->particleDone && !cure->Owner().FindBelow<ParticleEffect>(Search::IncludeInactive)) {
            Log::Error("Cure {0} has now own particles that expects", cure->Name());
        }
    }
    return cures;
}

} // namespace wenla
