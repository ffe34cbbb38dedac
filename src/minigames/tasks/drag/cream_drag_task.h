/// Blots of cream are rubbed into a smooth layer.
#pragma once

#include "minigames/tasks/drag/spreading_task.h"

namespace wenla {

class Collider;
class SpriteRenderer;

class CreamDragTask : public SpreadingTask {
public:
    // Each child of these two holds one sprite.
    Ref<SceneObject> creamBlotParent;
    Ref<SceneObject> smoothCreamParent;
    /// The layer soaks in over `hidingTime` seconds at the end.
    bool hideSmearedCream = false;
    float hidingTime = 4;
    /// A press counts only while a tool is in hand.
    bool useActionPoint = false;

    void StartCure(Callback<> onResult) override;
    /// Fades them, whatever animation they have.
    void DestroyObjectsOnExit() override;

    static void Describe(TypeTable<CreamDragTask>& type);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTouchDown(Vec2 position) override;
    void ChangeColor();
    void OnResult();

    std::vector<Ref<SpriteRenderer>> creamBlots_;
    std::vector<Ref<SpriteRenderer>> smoothCreams_;
};

/// The same over several areas, none of which may get all the rubbing.
class MultiZoneCreamDragTask final : public CreamDragTask {
public:
    std::vector<Ref<Collider>> zoneColliders;
    /// Only its whole part counts.
    float percentInRow = 1;

    int maxPointsInRow() const { return taskParts.at(0).partCount * TruncateToInt(percentInRow); }

    void Validate(ContentCheck& check) const override { ExpectTiming(check); }
    static void Describe(TypeTable<MultiZoneCreamDragTask>& type);

private:
    void OnDraggingZone(Vec2 direction, Vec2 position) override;
    Ref<Collider> ZoneAt(Vec2 point) const;
    void ProgressZoneState(const Ref<Collider>& zone);

    Ref<Collider> lastTriggeredZone_;
    /// Two for each pass in a row on that area.
    int pointsInRow_ = 0;
};

} // namespace wenla
