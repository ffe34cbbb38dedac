/// Tools that pass the way points of the zones that they are dragged over.
#pragma once

#include "minigames/frame/tools/dedicated_controlled_item.h"

namespace wenla {

class Collider;
class ParticleEffect;
class PassZone;
struct PointerEvent;
class SoundClip;
class SoundEmitter;

class PassZoneInterractable : public DedicatedControlledItem {
public:
    /// The point that is tested; this object when not set.
    Ref<SceneObject> actionPoint;
    /// Tested instead, against the zones of every stage.
    Ref<Collider> myContactZone;
    /// Rubs the zone's mask all along its way, and not only at way points.
    bool interpolate = false;
    /// Played when it has passed way points.
    Ref<ParticleEffect> particles;
    // While it is over a zone, at most once in `particlesDelay` seconds. The sound needs the template.
    Ref<SceneObject> spawnParticlesOnTouch;
    Ref<SoundEmitter> onTouchSound;
    float particlesDelay = 0;

    void Init(const PointerEvent& event) override;
    void InterpolateMask(const PassZone& contactZone);
    void PlayParticlesOnTouch();
    void PlayParticles();

    void OnLoaded() override;
    static void Describe(TypeTable<PassZoneInterractable>& type);

protected:
    /// For each zone under the action point.
    virtual void CheckZone(PassZone& zone);
    /// For each zone that `myContactZone` overlaps.
    virtual void CheckZoneWithCollider(PassZone& zone);

private:
    void OnStart() override;
    void OnUpdate() override;
    void Reward(int passed);

    Vec2 lastPosition_;
    /// A zone of this stage was under the action point this frame.
    bool touched_ = false;
    float timeToPlayParticles_ = 0;
};

/// Wipes the zones of every stage, counts into their tasks, and is used up after about a third of one.
class Napkin final : public PassZoneInterractable {
public:
    /// A template, left where it is thrown away.
    Ref<SceneObject> dirtyParticle;
    Ref<SoundClip> clumpSound;
    /// For a scene to tune; nothing in the napkin reads it.
    float durability = 1;

    void MoveTo(Vec2 target) override;
    void ReturnItem() override;
    /// As if the finger had let go.
    void BreakNapkin();

    static void Describe(TypeTable<Napkin>& type);

private:
    void CheckZone(PassZone& zone) override;
    void CheckZoneWithCollider(PassZone& zone) override;
    void NoteFirstZone(const PassZone& zone);
    void OnCheckingZone(const PassZone& zone, int passed);

    /// What was left of the first zone that it touched; below 0 until then.
    float startedZoneCompetitionPercent_ = -1;
    bool broken_ = false;
};

} // namespace wenla
