/*
 * Blends a blob into a smooth layer as rubbing time is used up. A used slice sets a new
 * `targetAlpha` from the first part's share, and for oil the frame update fades the two layers
 * towards it in opposite directions. When the result is reported, the puddle is removed and the
 * film is shown whole, to be destroyed later.
 */
#include "minigames/tasks/drag/spreading_task.h"

#include "engine/render/sprite_renderer.h"
#include "engine/types/type_table.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/tasks/drag/drag_hands.h"
#include "minigames/tasks/task_helpers.h"

namespace wenla {

namespace {

constexpr float kOilSoakSeconds = 4;

} // namespace

void SpreadingTask::Describe(TypeTable<SpreadingTask>& type) {
    type.Base<DraggingZoneTask>()
        .Field("RevealSpeed", &SpreadingTask::RevealSpeed)
        .Field("hands", &SpreadingTask::hands);
}

void SpreadingTask::OnTouchUp(Vec2 position) {
    DraggingZoneTask::OnTouchUp(position);
    if (hands) {
        hands->PauseHands(true);
    }
}

void SpreadingTask::OnTimeDragDone() {
    if (!taskCompleted) {
        DraggingZoneTask::OnTimeDragDone();
        // Read after the base call, so that it takes in what the finished slice has changed.
        targetAlpha = FirstPart().Share();
    }
}

void SpreadingTask::StartHands() const {
    if (hands) {
        hands->ActivateDefaultState();
        hands->PauseHands(false);
    }
}

void SpreadingTask::HideHands() const {
    if (hands) {
        hands->Owner().SetActive(false);
    }
}

void SpreadingTask::SoakIn(SpriteRenderer& layer, float seconds) {
    // The gradual fade may still be short of its target, so the layer is first set to full white.
    layer.SetColor(Color::White());
    mGWT().DestroyObject(layer.Owner(), seconds);
}

void MessageOilTask::Describe(TypeTable<MessageOilTask>& type) {
    type.Base<SpreadingTask>()
        .Required("oilPuddle", &MessageOilTask::oilPuddle)
        .Required("oilSmooth", &MessageOilTask::oilSmooth);
}

void MessageOilTask::OnStart() {
    SpreadingTask::OnStart();
    OnCureResult.Add(*this, &MessageOilTask::OnResult);
}

void MessageOilTask::OnUpdate() {
    if (active) {
        // At a share of 0.25 the film goes to 0.25 and the puddle to 0.75. From 0, at 0.2 a
        // second, that takes 1.25 seconds.
        FadeTowards(oilSmooth, targetAlpha, RevealSpeed);
        FadeTowards(oilPuddle, 1 - targetAlpha, RevealSpeed);
    }
}

void MessageOilTask::OnTouchDown(Vec2 position) {
    SpreadingTask::OnTouchDown(position);
    StartHands();
}

void MessageOilTask::EndTask() {
    SpreadingTask::EndTask();
    HideHands();
}

void MessageOilTask::OnResult() {
    oilPuddle->Destroy();
    SoakIn(*oilSmooth, kOilSoakSeconds);
}

} // namespace wenla
