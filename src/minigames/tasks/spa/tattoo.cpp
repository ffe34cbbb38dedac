/*
 * Turns finger movement into the peeling of a napkin. `ChooseTattoo` makes the napkin ready and
 * shows the tattoo after a delay; the touch handlers then raise `targetState`, and `OnUpdate` lets
 * `currentState` follow it and scrubs the animation. The task ends when the napkin has caught up,
 * not when the finger has gone far enough. Touches count only while the component is listening,
 * the napkin is ready and the cure belongs to the current stage.
 */
#include "minigames/tasks/spa/tattoo.h"

#include "dressup/choices/story_mod_selector.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "minigames/frame/cures/wait_task_cure.h"
#include "minigames/frame/hints/hint_provider.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/tasks/spa/chosen_variant.h"
#include "shell/input/touch_screen.h"

namespace wenla {

using StoryDoll::AvailableSlots;
using StoryDoll::StoryModSelector;

namespace {

constexpr const char* kBlend = "Blend";
constexpr float kTransferSeconds = 1;
/// The whole way, as a share of the drag zone's diagonal.
constexpr float kWayShare = 0.8f;
// Right and down. With the limit below, a swipe straight right or straight down is 45 degrees off
// and counts, while straight up is 135 degrees off and does not.
constexpr Vec2 kPeelDirection{1, -1};
constexpr float kWidestAngle = 80;
/// Peeled further than this, it may be taken up again anywhere in the drag zone.
constexpr float kLooseShare = 0.55f;

} // namespace

void Tattoo::Describe(TypeTable<Tattoo>& type) {
    // `ChooseTattoo` has two overloads, so the cast is needed to pick the one without an argument.
    type.Required("myCure", &Tattoo::myCure)
        .Required("tattoo", &Tattoo::tattoo)
        .Required("NapkinAnimator", &Tattoo::NapkinAnimator)
        .Required("napkinCollider", &Tattoo::napkinCollider)
        .Required("dragZone", &Tattoo::dragZone)
        .Field("takeOffSpeed", &Tattoo::takeOffSpeed)
        .Field("completionPercent", &Tattoo::completionPercent)
        .State("chosenTattoo", &Tattoo::chosenTattoo)
        .State("targetState", &Tattoo::targetState)
        .State("currentState", &Tattoo::currentState)
        .Operation("ChooseTattoo", static_cast<void (Tattoo::*)()>(&Tattoo::ChooseTattoo))
        .Operation("SetTattoo", &Tattoo::SetTattoo)
        .Operation("DisableTouchesListener", &Tattoo::DisableTouchesListener);
}

void Tattoo::Validate(ContentCheck& check) const {
    // `OnUpdate` divides by it.
    check.Expect(takeOffSpeed > 0, "takeOffSpeed must be above 0");
    NapkinAnimator->ExpectParameters(check, {kBlend});
}

void Tattoo::OnStart() {
    // `leastDistance_` is the way still to go and starts at the whole of it. A zone of 6 by 8 has
    // a diagonal of 10, which makes a way of 8.
    distance_ = leastDistance_ = kWayShare * dragZone->Bounds().Size().Length();
    TouchScreen& screen = *TouchScreen::Instance;
    screen.OnTouchDownEvent.Add(*this, &Tattoo::OnTouchDown);
    screen.OnDragEvent.Add(*this, &Tattoo::OnDraggingZone);
    screen.OnTouchUpEvent.Add(*this, &Tattoo::OnTouchUp);
}

void Tattoo::ChooseTattoo() {
    ChooseTattoo(StoryModSelector::instance->GetSlotID(AvailableSlots::Tattoo));
}

void Tattoo::ChooseTattoo(int index) {
    chosenTattoo = index;
    Owner().SetActive(true);
    // Peeling is allowed from here on, while the tattoo itself appears only when the delay is
    // over.
    readyToDrag = true;
    CallAfter(kTransferSeconds, {*this, &Tattoo::SetTattoo});
}

void Tattoo::SetTattoo() {
    ChosenVariant(tattoo, chosenTattoo)->SetActive(true);
    // No hint is registered if the napkin has already come off by now.
    if (readyToDrag && HintProvider::Instance) {
        HintProvider::Instance->RegisterHint(napkinCollider->Owner());
    }
}

void Tattoo::OnTouchDown(Vec2 position) {
    if (!listening_ || !readyToDrag || !myCure->IsOfCurrentStage()) {
        return;
    }
    touchPosition_ = MiniGamesWithTable::inst()->ScreenToWorld(position);
    // A touch elsewhere clears `dragging_`, so the moves that follow it are ignored.
    dragging_ = napkinCollider->Contains(touchPosition_) ||
                (targetState > kLooseShare && dragZone->Contains(touchPosition_));
}

void Tattoo::OnDraggingZone(Vec2 direction, Vec2 position) {
    // A zero direction has no angle, so it is ruled out before the angle is measured. Moves
    // refused here or below leave `touchPosition_` alone, and the next accepted one is measured
    // from the last accepted point.
    if (!listening_ || !dragging_ || direction == Vec2{} ||
        Abs(SignedAngle(direction, kPeelDirection)) > kWidestAngle) {
        return;
    }
    const Vec2 finger = MiniGamesWithTable::inst()->ScreenToWorld(position);
    if (!dragZone->Contains(finger)) {
        return;
    }
    // With a way of 8, peeling 2 leaves 6 and gives a progress of 0.25. Peeling 6 in all leaves 2
    // and gives 0.75, which is past the default 0.7 and so becomes 1.
    leastDistance_ = Abs(leastDistance_ - Distance(std::exchange(touchPosition_, finger), finger));
    const float progress = InverseLerp(distance_, 0, leastDistance_);
    targetState = progress > completionPercent ? 1 : progress;
}

void Tattoo::OnUpdate() {
    // The step is a share of the whole: with `takeOffSpeed` 2, a frame of 0.02 seconds moves the
    // napkin by 0.01.
    currentState = MoveTowards(currentState, targetState, Time::Delta() / takeOffSpeed);
    NapkinAnimator->SetFloat(kBlend, currentState);
    // The exact comparison works because the target is set to exactly 1 and `MoveTowards` stops on
    // its target. Disabling the component afterwards keeps the task from being ended again on the
    // next frame.
    if (currentState == 1) {
        readyToDrag = false;
        HintProvider::DropHint();
        myCure->EndTask();
        SetEnabled(false);
    }
}

} // namespace wenla
