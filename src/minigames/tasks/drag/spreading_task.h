/// What cream and oil share: rubbing turns a blob into a smooth layer, while a pair of hands moves along.
#pragma once

#include "minigames/tasks/drag/dragging_zone_task.h"

namespace wenla {

class DragHands;
class SpriteRenderer;

class SpreadingTask : public DraggingZoneTask {
public:
    /// Alpha a second.
    float RevealSpeed = 0.2f;
    Ref<DragHands> hands;

    static void Describe(TypeTable<SpreadingTask>& type);

protected:
    void OnTouchUp(Vec2 position) override;
    void OnTimeDragDone() override;
    void StartHands() const;
    void HideHands() const;
    /// Shows the layer whole, and lets it soak in over that time.
    static void SoakIn(SpriteRenderer& layer, float seconds);

    /// Of the smooth layer; the blob has the rest.
    float targetAlpha = 0;
};

/// A puddle of oil is rubbed into a film, which then soaks in.
class MessageOilTask final : public SpreadingTask {
public:
    Ref<SpriteRenderer> oilPuddle;
    Ref<SpriteRenderer> oilSmooth;

    void EndTask() override;

    static void Describe(TypeTable<MessageOilTask>& type);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTouchDown(Vec2 position) override;
    void OnResult();
};

} // namespace wenla
