/*
 * Keeps the list of way points still to be passed and decides when a zone is done. Waking places
 * and counts them; tools then call one of the checks, which take reached points out of
 * `wayPoints`, rub the mask and, as a rule, ask `CheckState` whether enough are gone. `CheckState`
 * leads once to `OnPass`, which clears what is left, raises `onEndPath`, ends the task and removes
 * the zone. The directed zone accepts only the front of the list, and the net zone makes its
 * points from a collider's area. Shares are measured against `totalWayPoints`, which is fixed at
 * waking.
 */
#include "minigames/tasks/zones/pass_zone.h"

#include "engine/audio/sound_emitter.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/world.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "minigames/frame/cures/wait_task_cure.h"
#include "minigames/frame/cures/wait_task_with_parts.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tools/game_item_on_scroll.h"
#include "minigames/tasks/masks/erasing_mask.h"
#include "minigames/tasks/task_helpers.h"
#include "shell/sound/sfx.h"

namespace wenla {

namespace {

/// So that 8 of 10 is 80 %, however the division rounds.
constexpr float kShareTolerance = 0.001f;
/// The most colliders that one overlap test looks at.
constexpr std::size_t kColliderBufferSize = 1100;

} // namespace

void PassZone::Describe(TypeTable<PassZone>& type) {
    type.Field("cureToPass", &PassZone::cureToPass)
        .Field("useCureParts", &PassZone::useCureParts)
        .Field("wayPointsParent", &PassZone::wayPointsParent)
        .Field("maxRange", &PassZone::maxRange)
        .Field("fillWP", &PassZone::fillWP)
        .Field("useColliders", &PassZone::useColliders)
        .Field("completitionProcent", &PassZone::completitionProcent)
        .Field("waitForGameItemUp", &PassZone::waitForGameItemUp)
        .Field("mask", &PassZone::mask)
        .Field("maskMultiplier", &PassZone::maskMultiplier)
        .Field("revealMask", &PassZone::revealMask)
        .Field("onWPTriggerParticles", &PassZone::onWPTriggerParticles)
        .Field("onWpTriggerSound", &PassZone::onWpTriggerSound)
        .Field("particlesCD", &PassZone::particlesCD)
        .Field("drawLine", &PassZone::drawLine)
        .Field("lr", &PassZone::lr)
        .Field("onEndPath", &PassZone::onEndPath)
        .State("totalWayPoints", &PassZone::totalWayPoints)
        .State("CurrentCompletePercent", &PassZone::CurrentCompletePercent)
        .Operation("InitMyCure", &PassZone::InitMyCure)
        .Operation("CheckState", &PassZone::CheckState)
        .Operation("CheckOnGameItemUp", &PassZone::CheckOnGameItemUp)
        .Operation("SetMask", &PassZone::SetMask);
}

void PassZone::Validate(ContentCheck& check) const {
    ExpectSettings(check);
    ExpectWayPoints(check);
    ExpectFindable(check);
}

// A `completitionProcent` of 1.2 would make the limit in `IsEnough` about -0.2, which no share can
// fall below, so the zone could not end. With `useCureParts` the task is used as a
// `WaitTaskWithParts` without a test, so the type has to be right here.
void PassZone::ExpectSettings(ContentCheck& check) const {
    check.Expect(maxRange > 0, "maxRange must be above 0");
    check.Expect(completitionProcent <= 1, "completitionProcent is a share, at most 1");
    check.Expect(!useCureParts || cureToPass.As<WaitTaskWithParts>(),
                 "useCureParts needs a WaitTaskWithParts as cureToPass");
}

void PassZone::ExpectWayPoints(ContentCheck& check) const {
    check.Expect(wayPointsParent && wayPointsParent->ChildCount() > 0, "needs children of wayPointsParent");
}

// `PassZoneInterractable` asks the physics for colliders on that layer and then looks for a
// `PassZone` on the object it hit.
void PassZone::ExpectFindable(ContentCheck& check) const {
    check.Expect(Get<Collider>() && Owner().GetLayer() == PlayZoneLayer(),
                 "tools find it only by a collider of its own, on the layer PlayZone");
}

// The count comes after `PlaceWayPoints`, which a derived zone can replace, so it includes the way
// points that were made.
void PassZone::OnWake() {
    PlaceWayPoints();
    totalWayPoints = Count(wayPoints);
    if (useColliders) {
        for (const Ref<SceneObject>& wayPoint : wayPoints) {
            // With radius 0 the collider is just the point itself, so a tool must reach the way
            // point's position to overlap it.
            wayPoint->Add<CircleCollider>().radius = 0;
        }
    }
    if (useCureParts) {
        cureToPass.As<WaitTaskWithParts>()->AddTaskPart(0, totalWayPoints);
    }
}

// Fills each gap by stepping from the last way point towards the next child. With `maxRange` 1 and
// children at 0 and 2.5, it adds points at 1 and 2; the 0.5 that remains is not above 1, so the
// child follows. The list keeps the order of the path, which the directed zone depends on.
void PassZone::PlaceWayPoints() {
    if (!wayPointsParent) {
        return;
    }
    int added = 0;
    for (const Ref<SceneObject>& next : wayPointsParent->Children()) {
        // The first child has no way point before it to step from, and a step of 0 would never
        // arrive.
        if (fillWP && maxRange > 0 && !wayPoints.empty()) {
            const Vec2 to = next->Position();
            for (Vec2 at = wayPoints.back()->Position(); Distance(at, to) > maxRange;) {
                at = MoveTowards(at, to, maxRange);
                wayPoints.emplace_back(MakeWayPoint(at, ++added, /*onWayPointLayer=*/false));
            }
        }
        wayPoints.push_back(next);
    }
}

SceneObject& PassZone::MakeWayPoint(Vec2 position, int number, bool onWayPointLayer) const {
    SceneObject& wayPoint = World::Create(Format("addWP_{}", number), wayPointsParent);
    wayPoint.SetPosition(position);
    if (onWayPointLayer) {
        wayPoint.SetLayer(Layer::Named("WayPoint"));
    }
    return wayPoint;
}

void PassZone::OnStart() {
    timeToParticlesRemains_ = particlesCD;
    if (useCureParts) {
        cureToPass.As<WaitTaskWithParts>()->InitTaskParts();
    }
    if (waitForGameItemUp) {
        MiniGamesWithTable::inst()->onEndDragEvent.Add(*this, &PassZone::CheckState);
    }
}

// Enters the parts whatever `useCureParts` says, and does nothing if the task is not a
// `WaitTaskWithParts`. It needs `totalWayPoints`, so it must not run before the zone has woken.
void PassZone::InitMyCure() {
    if (const Ref<WaitTaskWithParts> task = cureToPass.As<WaitTaskWithParts>()) {
        task->AddTaskPart(0, totalWayPoints);
        task->InitTaskParts();
    }
}

void PassZone::OnUpdate() {
    if (drawLine && lr) {
        std::vector<Vec2> points;
        for (const Ref<SceneObject>& wayPoint : wayPoints) {
            points.push_back(wayPoint->Position());
        }
        lr->SetWorldPoints(std::move(points));
    }
    // The countdown begins only when a way point is gone. With `particlesCD` 0.5, the first passed
    // point shows no effect, and the next effect comes half a second later at the earliest.
    if (Count(wayPoints) != totalWayPoints) {
        timeToParticlesRemains_ = Max(timeToParticlesRemains_ - Time::Delta(), 0.f);
    }
}

float PassZone::CurrentCompletePercent() const {
    // A zone without way points gives 0 / 1 = 0, which counts as nothing left, and there is no
    // division by 0.
    return static_cast<float>(Count(wayPoints)) / static_cast<float>(Max(totalWayPoints, 1));
}

// With 10 way points and `completitionProcent` 0.8 the limit is 0.201: 3 left give 0.3, which is
// too many, and 2 left give 0.2, which is enough.
bool PassZone::IsEnough() const {
    return CurrentCompletePercent() < 1 - completitionProcent + kShareTolerance;
}

int PassZone::CheckWayPoints(Vec2 point) {
    if (pass) {
        return 0;
    }
    const int passed = PassEach(
        [&](const SceneObject& wayPoint) { return Distance(wayPoint.Position(), point) < maxRange; }, fillWP);
    if (!waitForGameItemUp) {
        CheckState();
    } else if (IsEnough()) {
        FillLeastWPParts();
    }
    return passed;
}

// Finds way points by their own colliders, so it needs `useColliders` or way points that bring a
// collider along.
int PassZone::CheckWayPointsUsingCollider(const Collider& collider) {
    std::vector<Ref<Collider>> found = Physics::Overlapping(collider);
    if (found.size() > kColliderBufferSize) {
        found.resize(kColliderBufferSize);
    }
    int passed = 0;
    for (const Ref<Collider>& hit : found) {
        // The overlap test is not limited to a layer, so colliders of other things are skipped
        // here. A way point already handled in this loop has left `wayPoints` and is not counted
        // again.
        if (!hit || !Contains(wayPoints, Ref<SceneObject>(&hit->Owner()))) {
            continue;
        }
        HandleWayPoint(hit->Owner(), true);
        ++passed;
    }
    CheckState();
    return passed;
}

// Tests the positions of the way points against the tool's shape, so they need no colliders of
// their own.
int PassZone::CheckZoneWithColliderOverlapPoint(const Collider& collider) {
    const int passed =
        PassEach([&](const SceneObject& wayPoint) { return collider.Contains(wayPoint.Position()); }, true);
    CheckState();
    return passed;
}

int PassZone::PassEach(const std::function<bool(const SceneObject&)>& isReached, bool fillMask) {
    int passed = 0;
    // Walks a copy, because `HandleWayPoint` removes from `wayPoints` during the loop.
    for (const Ref<SceneObject>& wayPoint : std::vector(wayPoints)) {
        if (!pass && isReached(*wayPoint)) {
            HandleWayPoint(*wayPoint, fillMask);
            ++passed;
        }
    }
    return passed;
}

// The position is used for the particles and the mask before the object is destroyed, and the
// object leaves `wayPoints` first, so the list does not keep a destroyed way point.
void PassZone::HandleWayPoint(SceneObject& wayPoint, bool fillMask) {
    SpawnParticles(wayPoint.Position());
    RemoveFirst(wayPoints, &wayPoint);
    if (fillMask) {
        Rub(wayPoint.Position());
    }
    wayPoint.DestroyNow();
    if (useCureParts) {
        cureToPass.As<WaitTaskWithParts>()->Promote(0, 1);
    }
    MiniGamesWithTable::inst()->PlayGionsAnimation();
}

void PassZone::Rub(Vec2 position) const {
    if (mask) {
        mask->AddPoint(position, BrushRange());
    }
}

void PassZone::SpawnParticles(Vec2 position) {
    if (timeToParticlesRemains_ > 0) {
        return;
    }
    timeToParticlesRemains_ = particlesCD;
    Sfx::Play(onWpTriggerSound, /*dontRestart=*/true);
    if (onWPTriggerParticles) {
        World::InstantiateAt(*onWPTriggerParticles, position, Owner());
    }
}

// Counts the way points that are left into part 0 without passing them: with 2 of 10 left it
// promotes by 2.
void PassZone::FillLeastWPParts() {
    if (const Ref<WaitTaskWithParts> task = cureToPass.As<WaitTaskWithParts>()) {
        task->InteractionReady = true;
        task->Promote(0, Count(wayPoints));
    }
}

void PassZone::CheckState() {
    if (!pass && IsEnough()) {
        // Set before `OnPass`, so that a listener or the task's end that leads back here cannot
        // complete the zone twice.
        pass = true;
        OnPass();
    }
}

// Judges the zone only if the tool in use has the same sequence number as the zone's task.
void PassZone::CheckOnGameItemUp() {
    const Ref<GameItemOnScroll> tool = MiniGamesWithTable::inst()->GetActiveGIOnS();
    if (tool && cureToPass && tool->SequenceID() == cureToPass->SequenceID()) {
        CheckState();
    }
}

void PassZone::OnPass() {
    for (const Ref<SceneObject>& wayPoint : wayPoints) {
        // When the whole mask is to be revealed below, rubbing at single points would add nothing.
        if (!revealMask) {
            Rub(wayPoint->Position());
        }
        wayPoint->Destroy();
    }
    if (mask && revealMask) {
        mask->RevealMask();
    }
    // Listeners are told before the task ends and before the zone removes itself. `CutParts` moves
    // on to its next line from here.
    onEndPath.Raise();
    if (cureToPass) {
        cureToPass->EndTask();
    }
    Destroy();
}

// An object without an `ErasingMask` leaves `mask` empty, and `Rub` then does nothing.
void PassZone::SetMask(SceneObject& object) {
    mask = object.Get<ErasingMask>();
    object.SetActive(true);
}

// A cutting station needs no collider to find it.
void DirectedPassZone::Validate(ContentCheck& check) const {
    ExpectSettings(check);
    ExpectWayPoints(check);
}

// Passes at most one way point in a call, even if the next one is in range too; that one waits for
// the next call.
int DirectedPassZone::CheckWayPoints(Vec2 point) {
    const bool isReached = !pass && currentPoint() && Distance(currentPoint()->Position(), point) < maxRange;
    return isReached ? PassCurrent(point) : 0;
}

int DirectedPassZone::CheckWayPointsUsingCollider(const Collider& collider) {
    if (pass) {
        return 0;
    }
    if (currentPoint() && collider.Contains(currentPoint()->Position())) {
        return PassCurrent(collider.Position());
    }
    CheckState();
    return 0;
}

// Promotes no task part, so the caller has to count the returned 1, as `CutParts::Cut` does. The
// mask is rubbed where the tool is, and with `fillWP` at the way point as well, so that the rubbed
// trace has no gap there. `CheckState` comes last because it can end the zone.
int DirectedPassZone::PassCurrent(Vec2 toolPoint) {
    SceneObject& wayPoint = *currentPoint();
    SpawnParticles(wayPoint.Position());
    wayPoints.erase(wayPoints.begin());
    Rub(toolPoint);
    if (fillWP) {
        Rub(wayPoint.Position());
    }
    wayPoint.Destroy();
    CheckState();
    return 1;
}

void PassZoneWithNet::Describe(TypeTable<PassZoneWithNet>& type) {
    type.Base<PassZone>()
        .Field("myCollider", &PassZoneWithNet::myCollider)
        .Field("rangeBetweenPoints", &PassZoneWithNet::rangeBetweenPoints)
        .Operation("SetCollider", &PassZoneWithNet::SetCollider);
}

// Does not ask for children of `wayPointsParent`, since the points are made. The collider that
// `ExpectFindable` demands is also the one used when `myCollider` is not set.
void PassZoneWithNet::Validate(ContentCheck& check) const {
    ExpectSettings(check);
    ExpectFindable(check);
    check.Expect(rangeBetweenPoints >= 0, "rangeBetweenPoints cannot be negative");
}

void PassZoneWithNet::SetCollider(Ref<Collider> collider) {
    // An empty collider is ignored and the earlier choice stays.
    if (collider) {
        myCollider = std::move(collider);
    }
}

// The base must wake first: it lays the grid and counts it, and `InitMyCure` passes that count to
// the task.
void PassZoneWithNet::OnWake() {
    PassZone::OnWake();
    InitMyCure();
}

// Lays the grid over the bounds and keeps the points inside the area, column by column. Bounds of
// 3 by 2 from the origin with step 1 give x 0, 1, 2 and y 0, 1, so at most 6 points; the upper
// edges are left out.
void PassZoneWithNet::PlaceWayPoints() {
    const Area area = (myCollider ? myCollider : Get<Collider>())->WorldArea();
    const Rect bounds = area.Bounds();
    const float step = rangeBetweenPoints == 0 ? maxRange : rangeBetweenPoints;
    // Without the test for `step` a step of 0 would loop for ever.
    for (float x = bounds.min.x; step > 0 && x < bounds.max.x; x += step) {
        for (float y = bounds.min.y; y < bounds.max.y; y += step) {
            if (area.Contains({x, y})) {
                wayPoints.emplace_back(MakeWayPoint({x, y}, Count(wayPoints), /*onWayPointLayer=*/true));
            }
        }
    }
}

} // namespace wenla
