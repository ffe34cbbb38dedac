/*
 * Turns rubbing into progress, and progress into the alpha of a set of sprites. While the tool is
 * at work, CheckZone counts contact time down and calls OnZoneChecked for each slice used up,
 * which promotes the part and sets the alpha to aim for. ChangeColor moves the sprites towards
 * that alpha every frame, with or without contact. The napkin version adds crumpling to each tick.
 */
#include "minigames/tasks/contact/hide_reveal_item_task.h"

#include "engine/core/clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "minigames/frame/cures/wait_task_with_parts.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tools/game_item_on_scroll.h"
#include "minigames/frame/tools/napkin_controlled_item.h"
#include "minigames/tasks/task_helpers.h"
#include "minigames/tasks/task_rules.h"

namespace wenla {

void HideRevealItemTask::Describe(TypeTable<HideRevealItemTask>& type) {
    using Self = HideRevealItemTask;
    type.Base<WaitTaskWithParts>()
        .Field("reveal", &Self::reveal)
        .Field("itemsToHandle", &Self::itemsToHandle)
        .Field("colorChangeSpeed", &Self::colorChangeSpeed)
        .Field("completitionPercent", &Self::completitionPercent)
        .Field("provideOnPointerStays", &Self::provideOnPointerStays)
        .Field("particlesOnContact", &Self::particlesOnContact)
        .Operation("DestroyMyObject", &Self::DestroyMyObject);
}

void HideRevealItemTask::Validate(ContentCheck& check) const {
    ExpectArea(*this, check);
    ExpectPartCounts(check);
    check.Expect(contactTime > 0, "contactTime must be above 0");
    check.Expect(colorChangeSpeed > 0, "colorChangeSpeed must be above 0");
    check.Expect(completitionPercent <= 1, "completitionPercent is a share, at most 1");
    check.Expect(SpritesOf(itemsToHandle).size() == itemsToHandle.size(),
                 "each of itemsToHandle needs a SpriteRenderer of its own");
}

void HideRevealItemTask::StartCure(Callback<> onResult) {
    if (active) {
        return;
    }
    spriteRenderers_ = SpritesOf(itemsToHandle);
    // The alpha before any progress: 0 for sprites that are to appear, 1 for those that are to
    // vanish.
    currentAlpha_ = reveal ? 0 : 1;
    leastContactTime_ = SliceOf(contactTime);
    InitTaskParts();
    Accept(std::move(onResult), mGWT().GetActiveGIOnS());
    Run(mGWT());
}

void HideRevealItemTask::OnUpdate() {
    CheckZone();
    ChangeColor();
}

void HideRevealItemTask::CheckZone() {
    if (!IsBeingWorkedOn()) {
        return;
    }
    // The tool may not have been there at the start, and OnZoneChecked uses it without a check.
    if (!gIOnScroll) {
        gIOnScroll = mGWT().GetActiveGIOnS();
    }
    // Time spent holding still does not count then, so leastContactTime_ keeps its value until the
    // tool moves.
    if (!provideOnPointerStays && !HasMoved(lastPosition_, ToolPoint())) {
        return;
    }
    lastPosition_ = ToolPoint();
    if (leastContactTime_ > 0) {
        leastContactTime_ -= Time::Delta();
        return;
    }
    // More than one after a long frame.
    const int ticks = CeilToInt(-leastContactTime_ / SliceOf(contactTime));
    // With slices of 0.1 and 0.25 overrun, 2.5 is rounded up to 3 ticks. The loop stops early once
    // the task is complete, so that it is not ended twice.
    for (int tick = 0; tick < ticks && !taskCompleted; ++tick) {
        OnZoneChecked();
    }
    // Starts a full slice, as the overrun has been spent on the ticks above.
    leastContactTime_ = SliceOf(contactTime);
}

void HideRevealItemTask::OnZoneChecked() {
    gIOnScroll->PlayAnimationItem();
    if (particlesOnContact) {
        World::InstantiateAt(*particlesOnContact, lastPosition_, Owner());
    }
    Promote(0, 1);
    // With 0.7 to reach and sprites being wiped away, a share of 0.5 gives alpha 0.5, while 0.75
    // counts as 1 and gives alpha 0.
    const bool isEnough = FirstPart().Share() >= completitionPercent;
    const float done = isEnough ? 1 : FirstPart().Share();
    currentAlpha_ = reveal ? done : 1 - done;
    if (isEnough) {
        EndTask();
    }
}

void HideRevealItemTask::ChangeColor() {
    for (const Ref<SpriteRenderer>& sprite : spriteRenderers_) {
        FadeTowards(sprite, currentAlpha_, colorChangeSpeed);
    }
    // The fade runs on after the end, and then lets go: a later stage may fade the same sprites.
    if (taskCompleted) {
        // Sprites leave the list one by one, each when its own alpha arrives, and those that no
        // longer exist go too.
        std::erase_if(spriteRenderers_, [this](const Ref<SpriteRenderer>& sprite) {
            return !sprite || sprite->Alpha() == currentAlpha_;
        });
    }
}

void WipingWithNapkin::StartCure(Callback<> onResult) {
    // The base class makes the same check, but its return would not stop this method from adding
    // the listener a second time.
    if (active) {
        return;
    }
    HideRevealItemTask::StartCure(std::move(onResult));
    // Each press makes a fresh napkin.
    StageTool()->onPointDownEvent.Add(*this, &WipingWithNapkin::RegisterItem);
    // The napkin now in hand was made before the listener was added, so it is registered here.
    RegisterItem();
}

void WipingWithNapkin::RegisterItem() {
    const Ref<SceneObject> copy = mGWT().GetInHandObj();
    // Null when nothing is in hand or it is no such napkin; the wiping then counts without
    // crumpling.
    currentItem_ = copy ? copy->Get<NapkinControlledItem>() : nullptr;
}

void WipingWithNapkin::OnZoneChecked() {
    HideRevealItemTask::OnZoneChecked();
    if (currentItem_) {
        currentItem_->Crumple();
    }
}

} // namespace wenla
