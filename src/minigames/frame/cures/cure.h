/// The base of every task that a stage is made of.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "minigames/frame/table/sequence_drop_list.h"

namespace wenla {

class Collider;
class GameItemOnScroll;
class MiniGamesWithTable;
class ParticleEffect;

/// It lies below its zone's collider. The stage offers it the tool through `DoCure`, and it reports each
/// part that it has done through `OnEndCure`.
class Cure : public Component, public ISequenceCorresponding {
public:
    SequenceDropList sequence;
    /// A tool that has an action point works here only if that point's id is this.
    int ZoneID = 0;
    Ref<Collider> myCollider;
    bool useGIonsActoinPoint = false;
    /// Seconds of contact from one tick to the next.
    float contactTime = 0;
    /// Otherwise its zone lends it its own `particleDone`.
    bool ownParticles = false;
    Ref<ParticleEffect> particleDone;
    /// Removed when the stage ends.
    std::vector<Ref<SceneObject>> destroyObjOnEnd;
    Event<> OnCureResult;
    /// In every frame of contact until the first tick.
    Event<> PointerOnTarget;
    /// In every frame in which the tool is elsewhere.
    Event<> PointerLeftTarget;

    bool active = false;
    /// The player has nothing more to do here.
    bool InteractionReady = false;
    Event<> OnEndCure;
    TaskHandle checkPointEnum;

    const std::string& SequenceID() const override { return sequence.id; }
    void SetSequenceID(const std::string& id) override { sequence.id = id; }

    /// A task that takes up the offer is `active` when this returns.
    virtual void DoCure(Callback<> /*onResult*/) {}
    virtual void StartCure(Callback<> onResult);
    virtual void EndCure();
    /// A tick of the contact routine.
    virtual void OnActionPointEnter() {}
    /// Whether the tip of the tool in hand is on this task.
    virtual bool IsActionPointerUnderMe();
    virtual void DestroyObjectsOnExit();

    /// The same test for any tool, which may be none.
    bool IsToolOnMe(const Ref<GameItemOnScroll>& tool) const;
    bool CheckActionPointCollider(const GameItemOnScroll& tool) const;
    static void PlayParticlesSound();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<Cure>& type);

protected:
    static MiniGamesWithTable& mGWT();

    /// Makes it the only listener of `OnEndCure`.
    void ReplaceEndCallback(Callback<> onResult);
    /// The done particles with their sound, if it has any.
    void PlayDoneEffects() const;
    /// Runs `CheckActionPointUnderMe` on the shared routine host, unless that is running already.
    void StartContactRoutine();

private:
    bool CanWorkHere(const Ref<GameItemOnScroll>& tool) const;
    Routine CheckActionPointUnderMe();

    Vec2 oldActionPos_;
};

/// Marks what a task has put on the client.
class CureGeneratedObject final : public Component {};

} // namespace wenla
