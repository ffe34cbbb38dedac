/*
 * Ends a task on a tap, or on a series of taps that drive an animation in stages. CureOnClick
 * waits for a tap on its collider, raises the result in Finish, and raises the end in EndCure
 * timeToPass seconds later. GougeTask puts a cycle in place of the single tap: Strike picks a
 * target, OnUpdate moves currentState there and waits again, and at 1 it calls Finish.
 */
#include "minigames/tasks/points/cure_on_click.h"

#include "engine/animation/animator_playback.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "minigames/frame/cures/cure.h"
#include "minigames/frame/hints/hint_provider.h"
#include "minigames/frame/hints/hintable_scene_object.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/tasks/task_helpers.h"
#include "minigames/tasks/task_rules.h"

#include <algorithm>

namespace wenla {

namespace {

constexpr const char* kCracking = "cracking";

} // namespace

void CureOnClick::Describe(TypeTable<CureOnClick>& type) {
    type.Base<Cure>()
        .Field("timeToPass", &CureOnClick::timeToPass)
        .Field("onCureActive", &CureOnClick::onCureActive)
        .State("isWaitingForClick", &CureOnClick::isWaitingForClick)
        .Operation("Finish", &CureOnClick::Finish);
}

void CureOnClick::OnLoaded() {
    if (!myCollider) {
        myCollider = Get<PolygonCollider>();
    }
}

void CureOnClick::Validate(ContentCheck& check) const {
    ExpectArea(*this, check);
    PointCure::Validate(check);
}

void CureOnClick::OnWake() {
    // Listed twice, it would report twice.
    if (!Contains(mGWT().curesToForceStart, this)) {
        mGWT().curesToForceStart.emplace_back(this);
    }
    if (!myCollider) {
        Log::Error("On zone should contains polygon collider component");
    }
}

// Opens the wait without passing on a callback or raising onCureActive; StartCure does both.
void CureOnClick::DoCure(Callback<>) {
    isWaitingForClick = true;
    active = true;
}

void CureOnClick::StartCure(Callback<> onResult) {
    Cure::StartCure(std::move(onResult));
    isWaitingForClick = true;
    active = true;
    onCureActive.Raise();
}

// False without a collider, so no tap can then end the task.
bool CureOnClick::IsTapped() const {
    return myCollider && IsTapOn(*myCollider);
}

void CureOnClick::OnUpdate() {
    if (isWaitingForClick && IsTapped()) {
        Finish();
    }
}

void CureOnClick::Finish() {
    // Cleared first, so further taps during timeToPass do not finish the task again.
    isWaitingForClick = false;
    OnCureResult.Raise();
    CallAfter(timeToPass, {*this, &CureOnClick::EndCure});
}

// It stays active, so that its zone does not offer it the tool again.
void CureOnClick::EndCure() {
    OnEndCure.Raise();
    PlayDoneEffects();
}

void GougeTask::Describe(TypeTable<GougeTask>& type) {
    type.Base<CureOnClick>()
        .Required("gougeAnimator", &GougeTask::gougeAnimator)
        .Required("intervals", &GougeTask::intervals)
        .Field("clickPoint", &GougeTask::clickPoint)
        .Field("playSpeed", &GougeTask::playSpeed)
        .State("currentState", &GougeTask::currentState)
        .State("completed", &GougeTask::completed);
}

void GougeTask::Validate(ContentCheck& check) const {
    CureOnClick::Validate(check);
    gougeAnimator->ExpectParameters(check, {kCracking});
    check.Expect(playSpeed > 0, "playSpeed must be above 0");
    // Ascending values keep the animation from running back. Equal neighbours pass, and cost a tap
    // without movement.
    check.Expect(std::is_sorted(intervals.begin(), intervals.end()) && !intervals.empty() &&
                     intervals.back() == 1,
                 "intervals must ascend to 1");
}

void GougeTask::OnUpdate() {
    // EndCure leaves active true, so completed is what keeps Finish from running again each frame.
    if (!active || completed) {
        return;
    }
    if (isWaitingForClick) {
        if (IsTapped()) {
            Strike();
        }
    } else if (currentState == 1) {
        // Tested before the target: at 1 both tests hold, and the next branch would ask for one
        // more tap.
        completed = true;
        Finish();
    } else if (currentState == targetState) {
        isWaitingForClick = true;
        if (HintProvider::Instance) {
            HintProvider::Instance->RegisterHint(clickPoint);
        }
    } else {
        // playSpeed is the seconds from 0 to 1, so a larger value is slower: at 2, a stage from 0
        // to 0.3 takes 0.6 s. The equality tests above rely on the last move landing exactly on
        // the target.
        currentState = MoveTowards(currentState, targetState, Time::Delta() / playSpeed);
        gougeAnimator->SetFloat(kCracking, currentState);
    }
}

void GougeTask::Strike() {
    HintProvider::DropHint();
    isWaitingForClick = false;
    // Past the end of the list the target is 1, which leads to the finish.
    targetState = HasIndex(intervals, taps_) ? intervals[taps_] : 1;
    ++taps_;
}

} // namespace wenla
