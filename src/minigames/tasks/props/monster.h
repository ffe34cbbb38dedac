/// The germs that wander over her teeth until the dentist's ray finds them.
#pragma once

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace wenla {

class Animator;
class ParticleEffect;
class SoundEmitter;

class Monster final : public Component {
public:
    enum class monsterStatus { idle, scary };

    /// Has the bool "Scary".
    Ref<Animator> anim;
    /// World units a second.
    float speed = 1;
    Ref<ParticleEffect> deadParticles;
    Ref<SceneObject> monsterBody;
    Ref<SoundEmitter> dieSound;

    bool stopped = true;
    Vec2 moveTarget;

    monsterStatus Status() const { return status_; }
    /// A scared one stands still.
    void SetStatus(monsterStatus status);
    void SetMonsterOnTarget() { SetStatus(monsterStatus::scary); }
    void SetMonsterUnTarget() { SetStatus(monsterStatus::idle); }
    /// The handler replaces the one before, and is called in every frame that it stands on the target.
    void SetMonsterTarget(Vec2 target, Callback<> onTargetReach);
    void DeadMonster();
    /// Calls `OnTimeEnd` after `time` seconds, unless the monster has gone first.
    Routine WaitTime(float time, Callback<> OnTimeEnd);

    static void Describe(TypeTable<Monster>& type);

private:
    void OnUpdate() override;

    monsterStatus status_ = monsterStatus::idle;
    Callback<> monsteReachTarget_;
};

/// Sends each monster from one place to the next, using every place before it uses one again.
class MonstersController final : public Component {
public:
    std::vector<Ref<Monster>> monsters;
    std::vector<Ref<SceneObject>> moveTargets;

    void InitMonsers();
    void InitMonster(Monster& monster);
    void FreeAllTarget();
    void CheckMoveTargetAccess();

    static void Describe(TypeTable<MonstersController>& type);

private:
    void OnStart() override;

    std::vector<Ref<SceneObject>> freeTarget_;
};

} // namespace wenla
