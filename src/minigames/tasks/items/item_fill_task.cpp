/*
 * Spawns copies of the templates under the moving tool and counts each as a part. OnStart derives
 * how many parts the area needs, and CheckZone adds a copy wherever the tip finds free ground on a
 * due tick. When the share is enough, at once or on release of the tool, CompletePart ends the
 * task and FillLeastPlace covers the gaps. The list spawnedObjects is what tells taken ground from
 * free.
 */
#include "minigames/tasks/items/item_fill_task.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tools/game_item_on_scroll.h"
#include "minigames/tasks/task_helpers.h"
#include "minigames/tasks/task_rules.h"
#include "shell/sound/sfx.h"

namespace wenla {

namespace {

// So small that the search amounts to testing a point.
constexpr float kTakenRadius = 0.01f;
constexpr float kSampleStep = 0.01f;
/// Of `density`; uneven steps keep the fill from looking like a grid.
constexpr float kShortestStep = 0.7f;

} // namespace

void ItemFillTask::Describe(TypeTable<ItemFillTask>& type) {
    type.Base<ItemsHandleTask>()
        .Required("templatesToSpawn", &ItemFillTask::templatesToSpawn)
        .Required("spawnPlace", &ItemFillTask::spawnPlace)
        .Field("density", &ItemFillTask::density)
        .Field("colliderFormFactor", &ItemFillTask::colliderFormFactor)
        .Field("addObjInCure", &ItemFillTask::addObjInCure)
        .Field("soundCD", &ItemFillTask::soundCD)
        .Operation("CalculateFormFactor", &ItemFillTask::CalculateFormFactor);
}

void ItemFillTask::Validate(ContentCheck& check) const {
    // The base's demand for items is left out, as this task makes its own. An authored part count
    // matters only where no size can be derived from the templates.
    ExpectContact(check);
    if (SpawnSize() == Vec2{}) {
        ExpectPartCounts(check);
    }
    for (const Ref<SceneObject>& source : templatesToSpawn) {
        // CheckObjects searches that layer alone, so it would not find a copy lying on another.
        check.Expect(!source->Get<Collider>() || source->GetLayer() == PlayZoneLayer(),
                     "{} must be on the layer PlayZone, or copies pile up in one place", source->Name());
    }
}

Vec2 ItemFillTask::SpawnSize() const {
    const Vec2 scale = spawnPlace->WorldScale();
    Vec2 size;
    for (const Ref<SceneObject>& source : templatesToSpawn) {
        if (const Ref<Collider> collider = source->Get<Collider>()) {
            const Ref<CircleCollider> circle = collider.As<CircleCollider>();
            const Vec2 own = circle ? Vec2::All(circle->radius) : collider->Bounds().Size();
            size = {Max(size.x, own.x) * Abs(scale.x), Max(size.y, own.y) * Abs(scale.y)};
        }
    }
    return size;
}

void ItemFillTask::OnStart() {
    if (const Vec2 size = SpawnSize(); size.x * size.y > 0) {
        // Bounds of 4 by 3, copies of 0.5 by 0.5 and a factor of 0.8 give 8 * 6 * 0.8 = 38.4, so
        // 38 parts. The test above keeps a zero size out of the division.
        const Vec2 across = myCollider->Bounds().Size() / size;
        FirstPart().partCount = Max(1, RoundToInt(colliderFormFactor * across.x * across.y));
    }
    // Converts the area's units to world units in place, so a second run would scale it twice.
    density *= Abs(myCollider->Owner().WorldScale().x);
    InitTaskParts();
}

void ItemFillTask::StartCure(Callback<> onResult) {
    ItemsHandleTask::StartCure(std::move(onResult));
    if (needWaitGaimeItemRelease) {
        mGWT().onEndDragEvent.AddOnce(*this, &ItemFillTask::CheckCompletionPercent);
    }
}

void ItemFillTask::CheckZone() {
    if (!IsWorking()) {
        return;
    }
    const Vec2 point = ToolPoint();
    // The order counts: the contact time runs down only while the tip is inside the area. Over
    // taken ground a due tick stays due, and the next free spot gets its object without a new
    // wait.
    if (!myCollider->Contains(point) || !IsTickDue() || CheckObjects(point)) {
        return;
    }
    leastContactTime = contactTime;
    SpawnObject(point);
    if (needWaitGaimeItemRelease) {
        InteractionReady = InteractionReady || IsEnough();
    } else {
        CheckCompletionPercent();
    }
}

bool ItemFillTask::CheckObjects(Vec2 position) const {
    for (const Ref<Collider>& hit : Physics::InCircle(position, kTakenRadius, PlayZoneLayer())) {
        // Other things on the layer do not block a spot.
        if (Contains(spawnedObjects, &hit->Owner())) {
            return true;
        }
    }
    return false;
}

void ItemFillTask::SpawnObject(Vec2 position) {
    const SceneObject& source = *templatesToSpawn.at(Random::Int(0, Count(templatesToSpawn) - 1));
    SceneObject& object = World::InstantiateAt(source, position, spawnPlace);
    spawnedObjects.emplace_back(object);
    if (addObjInCure) {
        mGWT().AddObjToCureObjInScene(object);
    }
    Promote(0, 1);
    PlaySound();
}

void ItemFillTask::PlaySound() {
    // The flag keeps the burst of copies that FillLeastPlace makes after EndTask from sounding.
    if (!taskCompleted && Time::Now() - lastSoundTime_ >= soundCD) {
        Sfx::PlayClone(itemInZoneSound);
        lastSoundTime_ = Time::Now();
    }
}

void ItemFillTask::CheckCompletionPercent() {
    if (IsEnough()) {
        CompletePart();
    }
}

void ItemFillTask::CompletePart() {
    // OnWake is empty in this class, so a full part is not wired to end the task; this method does
    // it. The listener goes first, so that a later release cannot complete the task again.
    mGWT().onEndDragEvent.Remove(*this);
    EndTask();
    FillLeastPlace();
}

void ItemFillTask::FillLeastPlace() {
    // With a step of zero or less the loops below would never end.
    if (density <= 0) {
        return;
    }
    const Area area = myCollider->WorldArea();
    const Rect bounds = area.Bounds();
    // Drawn anew for each move: a density of 0.5 steps by 0.35 to 0.5.
    const auto step = [this] { return density * Random::Float(kShortestStep, 1); };
    for (float y = bounds.min.y; y < bounds.max.y; y += step()) {
        for (float x = bounds.min.x; x < bounds.max.x; x += step()) {
            if (area.Contains({x, y}) && !CheckObjects({x, y})) {
                SpawnObject({x, y});
            }
        }
    }
}

// Tests a grid of points over the bounds and takes the share that lies inside: a triangle filling
// half its bounds gives about 0.5.
void ItemFillTask::CalculateFormFactor() const {
    const Area area = myCollider->WorldArea();
    const Rect bounds = area.Bounds();
    int samples = 0;
    int inside = 0;
    for (float y = bounds.min.y; y < bounds.max.y; y += kSampleStep) {
        for (float x = bounds.min.x; x < bounds.max.x; x += kSampleStep) {
            ++samples;
            inside += area.Contains({x, y}) ? 1 : 0;
        }
    }
    Log::Info("Collider formFactor is: {0}",
              static_cast<float>(inside) / static_cast<float>(Max(samples, 1)));
}

} // namespace wenla
