/*
 * Demonstrates scrolling by moving a list or the background while a finger shows the gesture. The
 * list step works frame by frame in ScrollRectMove, which takes its ending as a callback: the step
 * itself passes NextStep, and other steps can replay the movement with a callback of their own.
 * The background step is a chain instead, in which each arrival calls Reached and that starts the
 * next glide. After the last point it waits, moves the tutorial on and resets itself.
 */
#include "story/tutorial/tuto_part_scroll.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/scroll_view.h"
#include "story/map/scroll/scroll_back_ground.h"
#include "story/tutorial/tutor_brain.h"

namespace wenla {

namespace {

// Of the list's length, a second.
constexpr float kDownSpeed = 0.6f;
constexpr float kAcrossSpeed = 0.2f;
// Serves as the length of every glide and as the pause after the last point.
constexpr float kSecondsAPoint = 1;

} // namespace

void TutoPartScroll::Describe(TypeTable<TutoPartScroll>& type) {
    type.Base<TutoPart>()
        .Required("scrollRect", &TutoPartScroll::scrollRect)
        .Field("ItemPosOnRect", &TutoPartScroll::ItemPosOnRect)
        .Field("waitTime", &TutoPartScroll::waitTime)
        .Field("finger", &TutoPartScroll::finger)
        .Field("vertical", &TutoPartScroll::vertical);
}

void TutoPartScroll::DoAnimation() {
    StartRoutine(ScrollRectMove({*this, [] { brain().NextStep(); }}));
}

void TutoPartScroll::RepeatScroll(Callback<> onComplete) {
    StartRoutine(ScrollRectMove(std::move(onComplete)));
}

// The callback is taken by value because it has to outlive the waits below.
Routine TutoPartScroll::ScrollRectMove(Callback<> onComplete) {
    co_await Seconds(waitTime);
    co_await Until([this] { return scrollRect->Owner().IsActive(); });
    if (finger) {
        finger->SetActive(true);
    }
    myAnimator->SetEnabled(true);
    ChangeAnimParam(true);
    if (vertical) {
        // The position falls as the list goes down: from 1 to a target of 0.4 takes about a second
        // at 0.6 a second.
        while (scrollRect->VerticalPosition() >= ItemPosOnRect) {
            Vec2 at = scrollRect->NormalizedPosition();
            const float before = at.y;
            at.y -= kDownSpeed * Time::Delta();
            scrollRect->SetNormalizedPosition(at);
            // With a target of 0 the loop's condition still holds at the very end of the list, so
            // this test is what stops it.
            if (scrollRect->VerticalPosition() >= before) {
                break; // it cannot move further, and would wait for good
            }
            co_await NextFrame();
        }
    } else {
        // The mirror image, growing to the right: from 0 to a target of 0.5 takes about 2.5
        // seconds.
        while (scrollRect->HorizontalPosition() <= ItemPosOnRect) {
            Vec2 at = scrollRect->NormalizedPosition();
            const float before = at.x;
            at.x += kAcrossSpeed * Time::Delta();
            scrollRect->SetNormalizedPosition(at);
            if (scrollRect->HorizontalPosition() <= before) {
                break;
            }
            co_await NextFrame();
        }
    }
    if (finger) {
        finger->SetActive(false);
    }
    // Runs whether the list reached its place or could move no further, so a caller that waits for
    // it is not left hanging.
    onComplete();
}

void TutoPartBackGroundScroll::Describe(TypeTable<TutoPartBackGroundScroll>& type) {
    type.Base<TutoPart>()
        .Required("backToScroll", &TutoPartBackGroundScroll::backToScroll)
        .Required("positions", &TutoPartBackGroundScroll::positions)
        .Field("worldFinger", &TutoPartBackGroundScroll::worldFinger)
        .Field("startPos", &TutoPartBackGroundScroll::startPos)
        .State("currentTarget", &TutoPartBackGroundScroll::currentTarget)
        .State("isPlaying", &TutoPartBackGroundScroll::isPlaying);
}

void TutoPartBackGroundScroll::DoAnimation() {
    // A second start during the glide would run two chains over the same currentTarget.
    if (isPlaying) {
        return;
    }
    isPlaying = true;
    GoToTarget();
}

void TutoPartBackGroundScroll::GoToTarget() {
    if (worldFinger) {
        worldFinger->SetActive(true);
    }
    // At least one point is needed, since at throws on an empty list.
    backToScroll->LinearCenterOn(positions.at(currentTarget)->Position(), kSecondsAPoint,
                                 {*this, &TutoPartBackGroundScroll::Reached});
}

void TutoPartBackGroundScroll::Reached() {
    ++currentTarget;
    // With three points the arrivals raise the index to 1, 2 and 3; at 3 the chain ends.
    if (currentTarget < static_cast<int>(positions.size())) {
        GoToTarget();
        return;
    }
    if (worldFinger) {
        worldFinger->SetActive(false);
    }
    StartRoutine(Finish());
}

Routine TutoPartBackGroundScroll::Finish() {
    co_await Seconds(kSecondsAPoint);
    Log::Info("TutoPart - ScrollBack Finished");
    brain().NextStep();
    // Reset so that a later run begins at the first point again.
    currentTarget = 0;
    isPlaying = false;
}

} // namespace wenla
