/*
 * Runs a sequence of two steps: flowers are sent to the bowl press by press, then a towel follows.
 * `PressButton` sends and `OneJumpEnd` counts the landings; the last one calls `JumpEnd`, which
 * opens `PressOnTowel`, and `TowelLanded` closes the sequence and thaws the tray. The flags are
 * only ever set here, not cleared, so one instance plays the sequence once.
 */
#include "minigames/tasks/spa/flower_fly.h"

#include "engine/audio/sound_emitter.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"
#include "minigames/frame/tray/frame_scroll_items.h"
#include "shell/sound/sfx.h"

namespace wenla {

namespace {

// Presses are ignored for this long after the start, unless `WaitLoad` is called sooner.
constexpr float kLoadSeconds = 2;

} // namespace

void FlowerFly::Describe(TypeTable<FlowerFly>& type) {
    using Self = FlowerFly;
    type.Required("flowers", &Self::flowers)
        .Required("endPoint", &Self::endPoint)
        .Field("jumpPower", &Self::jumpPower)
        .Field("jumpCount", &Self::jumpCount)
        .Field("duration", &Self::duration)
        .Required("tableMiddlePoint", &Self::tableMiddlePoint)
        .Required("bowlPlate", &Self::bowlPlate)
        .Required("placeForTowel", &Self::placeForTowel)
        .Required("towelGO", &Self::towelGO)
        .Field("putSound", &Self::putSound)
        .Required("frameScroll", &Self::frameScroll)
        .Field("oneJumpEnd", &Self::oneJumpEnd)
        .Field("onAllJumpEnd", &Self::onAllJumpEnd)
        .Field("onSteamTowelReady", &Self::onSteamTowelReady)
        .State("countReady", &Self::countReady)
        .State("jumpFlowersEnd", &Self::jumpFlowersEnd)
        .State("taskStart", &Self::taskStart)
        .State("taskEnd", &Self::taskEnd)
        .Operation("PressButton", &Self::PressButton)
        .Operation("PressOnTowel", &Self::PressOnTowel)
        .Operation("HideFlowers", &Self::HideFlowers)
        .Operation("WaitLoad", &Self::WaitLoad)
        .Operation("JumpEnd", &Self::JumpEnd);
}

void FlowerFly::OnStart() {
    oneJumpEnd.Add(*this, [this] { Sfx::Play(putSound); });
    CallAfter(kLoadSeconds, {*this, &FlowerFly::WaitLoad});
}

Tween FlowerFly::JumpTo(SceneObject& jumper, const SceneObject& place) const {
    return Tweens::Jump(jumper, place.Position(), jumpPower, jumpCount, duration);
}

void FlowerFly::PressButton() {
    // Once the towel has landed, nothing would thaw the tray again.
    if (!loaded || taskEnd) {
        return;
    }
    // Comes before the index check, so a press with no flower left still keeps the tray frozen
    // while the towel is awaited.
    frameScroll->FreezeScroll(true);
    if (!HasIndex(flowers, countReady)) {
        return;
    }
    // The index moves on at the press and not at the landing, so quick presses send different
    // flowers while earlier ones are still in the air.
    SceneObject& flower = *flowers[countReady++];
    flower.SetActive(true);
    flower.SetParent(endPoint);
    JumpTo(flower, *endPoint).OnComplete(*this, &FlowerFly::OneJumpEnd);
}

void FlowerFly::OneJumpEnd() {
    // Landings need a count of their own because jumps can overlap: with three flowers,
    // `countReady` may be 3 while `finished` is still 1. For the last flower, `oneJumpEnd` is
    // raised before `onAllJumpEnd`.
    ++finished;
    oneJumpEnd.Raise();
    if (finished == Count(flowers)) {
        JumpEnd();
    }
}

void FlowerFly::JumpEnd() {
    jumpFlowersEnd = true;
    onAllJumpEnd.Raise();
}

void FlowerFly::HideFlowers() {
    for (const Ref<SceneObject>& flower : flowers) {
        flower->SetActive(false);
    }
}

void FlowerFly::PressOnTowel() {
    // `taskStart` is set only if the flowers are done, so a press that comes too early does not
    // use up the single try.
    if (!jumpFlowersEnd || std::exchange(taskStart, true)) {
        return;
    }
    // The bowl's move and the towel's jump start together and are given the same duration.
    Tweens::Move(*bowlPlate, tableMiddlePoint->Position(), duration);
    JumpTo(*towelGO, *placeForTowel).OnComplete(*this, &FlowerFly::TowelLanded);
}

void FlowerFly::TowelLanded() {
    onSteamTowelReady.Raise();
    taskEnd = true;
    frameScroll->FreezeScroll(false);
}

} // namespace wenla
