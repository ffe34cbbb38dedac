/*
 * Finds the zone under a tool, passes an application there to the current stage, and keeps track
 * of the objects that stages put on the client. Those objects are known by their colliders in
 * cureObjOnScene, which CreateObject fills and the removal methods empty. Removal takes time: an
 * object first hides by animation or fading and is destroyed when the wait is over. Both routines
 * run on corRunner, so they must cope with objects that vanish meanwhile.
 */
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "minigames/frame/client/wenla_face.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tools/action_point.h"

namespace wenla {

// The table's zones, and the objects that its stages put on the client.

namespace {

// Shared by removals that give no time of their own.
constexpr float kRemovalSeconds = 0.7f;

bool IsEye(colliderZoneName zone) {
    return zone == colliderZoneName::eyeLeft || zone == colliderZoneName::eyeRight;
}

} // namespace

const GameCollider* MiniGamesWithTable::CheckColliderUnderItem(const ActionPointTransform& tool) {
    // Where zones overlap, the one listed first wins, so the order of gameColliders matters.
    for (const GameCollider& zone : gameColliders) {
        if (zone.Contains(tool)) {
            if (IsEye(zone.zone) && wenlaFace && !dontCloseEyeOnCure) {
                wenlaFace->CloseEyes();
            }
            return &zone;
        }
    }
    // Recorded only on a miss; over a zone the earlier value stays.
    fingerPosition = tool.position();
    return nullptr;
}

const GameCollider* MiniGamesWithTable::GetColliderFreeZone() const {
    for (const GameCollider& zone : gameColliders) {
        if (zone.zone == colliderZoneName::FreeZone) {
            return &zone;
        }
    }
    return nullptr;
}

void MiniGamesWithTable::DoingWithFaceObject(const GameCollider* zone, Vec2 point) {
    if (!HasIndex(cureSequence, numberNeedItem)) {
        Log::Info("Null cureSequence! with number {0}", numberNeedItem);
        return;
    }
    // StartCure may move the table on to another stage, so the number is kept from before. If it
    // was 2 and is 3 afterwards, PlayerStartCure is skipped.
    const int stage = numberNeedItem;
    if (Finished() || !ActionOnObject(point, zone)) {
        return;
    }
    // An application that ends its stage is not the first one of the next: the next stage's start hook
    // waits for a tool of its own.
    if (stage == numberNeedItem) {
        PlayerStartCure();
    }
    PlayGionsAnimation();
}

bool MiniGamesWithTable::ActionOnObject(Vec2 point, const GameCollider* zone) {
    return CurrentCureSequence().StartCure(point, zone);
}

void MiniGamesWithTable::ActivateAllZone() {
    // Stopped first, so that a routine of the table still under way cannot change the zones after
    // this call.
    StopRoutines();
    for (const GameCollider& zone : gameColliders) {
        zone.ActivateZone();
    }
}

void MiniGamesWithTable::DeactivateAllZone() {
    StopRoutines();
    for (const GameCollider& zone : gameColliders) {
        zone.DeactivateZone();
    }
}

void MiniGamesWithTable::AddObjToCureObjInScene(SceneObject& object) {
    if (const Ref<Collider> collider = object.Get<Collider>()) {
        cureObjOnScene.push_back(collider);
    } else {
        // The object stays in the scene, but as it is not listed, neither a lookup by point nor
        // clearAllObjOnScene will reach it.
        Log::Info("Object not Have PolygonColider");
    }
}

SceneObject& MiniGamesWithTable::CreateObject(const SceneObject& objectTemplate, SceneObject& place,
                                              Vec2 point) {
    SceneObject& object = World::InstantiateAt(objectTemplate, point, place);
    object.SetLocalRotation(0);
    AddObjToCureObjInScene(object);
    return object;
}

Ref<Collider> MiniGamesWithTable::CheckCureColliderUnderPoint(Vec2 point, bool remove) {
    // Colliders whose objects were destroyed elsewhere are dropped here, so the loop below can use
    // each one without a test.
    std::erase_if(cureObjOnScene, [](const Ref<Collider>& collider) { return !collider; });
    // Copied, not taken by reference: RemoveFirst alters the list, and a reference into it would
    // no longer name the collider to return. The return right after also keeps the loop from going
    // on over the altered list. Removal only takes the collider off the list; the object stays in
    // the scene.
    for (Ref<Collider> collider : cureObjOnScene) {
        if (collider->Contains(point)) {
            if (remove) {
                RemoveFirst(cureObjOnScene, collider);
            }
            return collider;
        }
    }
    return {};
}

void MiniGamesWithTable::DestroyObject(Ref<SceneObject> object, float time) {
    if (!object) {
        return;
    }
    // An enabled animator does the hiding itself; only without one is the sprite faded. In either
    // case the object is destroyed after the same time, so a hide animation longer than that is
    // cut short.
    if (const Ref<Animator> animator = object->Get<Animator>(); animator && animator->IsEnabled()) {
        animator->SetTrigger("Hide");
    } else if (const Ref<SpriteRenderer> sprite = object->Get<SpriteRenderer>()) {
        corRunner().StartRoutine(SmoothHideCur(sprite, time));
    }
    // The wait may outlast the table, so the callback holds a reference it can test instead of a
    // bare this.
    const Ref<MiniGamesWithTable> table = this;
    corRunner().StartRoutine(WaitCur(time, [table, object] {
        // Something else may have destroyed the object during the wait.
        if (!object) {
            return;
        }
        if (const Ref<Collider> collider = object->Get<Collider>(); collider && table) {
            RemoveFirst(table->cureObjOnScene, collider);
        }
        object->Destroy();
    }));
}

void MiniGamesWithTable::DestroyObjectFromEvent(Ref<SceneObject> object) {
    DestroyObject(std::move(object), kRemovalSeconds);
}

void MiniGamesWithTable::clearAllObjOnScene() {
    // The list is emptied before the objects begin to hide, so lookups by point stop finding them
    // at once.
    for (const Ref<Collider>& collider : std::exchange(cureObjOnScene, {})) {
        if (collider) {
            DestroyObject(collider->Owner(), kRemovalSeconds);
        }
    }
}

Routine MiniGamesWithTable::WaitCur(float time, Callback<> action) {
    co_await Seconds(time);
    action();
}

Routine MiniGamesWithTable::SmoothHideCur(Ref<SpriteRenderer> sprite, float time) {
    // The sprite is tested again after every frame, because its object may be destroyed before the
    // fade ends.
    for (float alpha = sprite->Alpha(); sprite && alpha > 0;) {
        // The step is a share of full opacity: with a time of 0.7 s, a frame of 0.07 s takes off
        // 0.1. A sprite that starts at alpha 0.5 is gone in half the time. A time of zero or less
        // hides it in one step and avoids the division.
        alpha = time > 0 ? MoveTowards(alpha, 0, Time::Delta() / time) : 0;
        sprite->color = Color::White().WithAlpha(alpha);
        co_await NextFrame();
    }
}

} // namespace wenla
