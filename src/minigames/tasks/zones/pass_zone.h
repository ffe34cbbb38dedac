/// An area that is rubbed or traced: a set of way points, which tools pass one by one.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Collider;
class ErasingMask;
class LineRenderer;
class SoundEmitter;
class WaitTaskCure;

/// Tools find it by a collider on its object, on the layer PlayZone. It removes itself when it is done.
class PassZone : public Component {
public:
    /// Ended when the zone is done.
    Ref<WaitTaskCure> cureToPass;
    /// Each way point is one part of that task.
    bool useCureParts = false;
    /// Its children are the way points, and made ones go under it.
    Ref<SceneObject> wayPointsParent;
    /// How near a way point a tool must come.
    float maxRange = 1;
    /// Adds way points until none is further than `maxRange` from the next, and rubs the mask at each.
    bool fillWP = true;
    /// Gives the way points colliders, for tools that test by overlap.
    bool useColliders = false;
    float completitionProcent = 0.8f;
    /// It is judged only when the tool is let go.
    bool waitForGameItemUp = false;

    Ref<ErasingMask> mask;
    /// The brush is this many times `maxRange`.
    float maskMultiplier = 1.1f;
    /// At the end the mask is ended; otherwise it is rubbed at the way points that are left.
    bool revealMask = true;

    // At a passed way point, at most once in `particlesCD` seconds. The particles are a template.
    Ref<SceneObject> onWPTriggerParticles;
    Ref<SoundEmitter> onWpTriggerSound;
    float particlesCD = 0;
    /// `lr` runs through the way points that are left.
    bool drawLine = false;
    Ref<LineRenderer> lr;

    Event<> onEndPath;

    /// Those that are left, in order.
    std::vector<Ref<SceneObject>> wayPoints;
    int totalWayPoints = 0;
    bool pass = false;

    /// The share that is still to pass: 1 at the start.
    float CurrentCompletePercent() const;
    float BrushRange() const { return maxRange * maskMultiplier; }

    // Each of these three says how many way points it passed.
    virtual int CheckWayPoints(Vec2 point);
    /// Those whose colliders overlap that one.
    virtual int CheckWayPointsUsingCollider(const Collider& collider);
    /// Those that lie inside it.
    int CheckZoneWithColliderOverlapPoint(const Collider& collider);

    /// Gives the task one part for each way point.
    void InitMyCure();
    /// Completes it if enough is passed.
    void CheckState();
    void CheckOnGameItemUp();
    void SetMask(SceneObject& object);

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<PassZone>& type);

protected:
    void OnWake() override;
    virtual void PlaceWayPoints();
    SceneObject& MakeWayPoint(Vec2 position, int number, bool onWayPointLayer) const;
    void Rub(Vec2 position) const;
    void SpawnParticles(Vec2 position);
    void ExpectSettings(ContentCheck& check) const;
    void ExpectWayPoints(ContentCheck& check) const;
    void ExpectFindable(ContentCheck& check) const;

private:
    void OnStart() override;
    void OnUpdate() override;
    int PassEach(const std::function<bool(const SceneObject&)>& isReached, bool fillMask);
    void HandleWayPoint(SceneObject& wayPoint, bool fillMask);
    bool IsEnough() const;
    void FillLeastWPParts();
    void OnPass();

    float timeToParticlesRemains_ = 0;
};

/// Its way points must be passed in order. It counts no parts itself.
class DirectedPassZone final : public PassZone {
public:
    /// The only one that can be passed now.
    Ref<SceneObject> currentPoint() const { return wayPoints.empty() ? nullptr : wayPoints.front(); }
    int CheckWayPoints(Vec2 point) override;
    int CheckWayPointsUsingCollider(const Collider& collider) override;

    void Validate(ContentCheck& check) const override;

private:
    int PassCurrent(Vec2 toolPoint);
};

/// Its way points are a grid that fills a collider, and are always its task's parts.
class PassZoneWithNet final : public PassZone {
public:
    /// The one on this object when not set.
    Ref<Collider> myCollider;
    /// 0 means `maxRange`.
    float rangeBetweenPoints = 0;

    /// Only counts before it wakes.
    void SetCollider(Ref<Collider> collider);

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<PassZoneWithNet>& type);

private:
    void OnWake() override;
    void PlaceWayPoints() override;
};

} // namespace wenla
