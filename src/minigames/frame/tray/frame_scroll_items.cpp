/*
 * Turns the pages of the tool tray, marks the shown page with a circle and finally slides the tray
 * away. nowFrame is the page on view and currentStage the one the game has reached; they part when
 * the player picks another circle. Page turns go through TurnTo(), which sets the circle and
 * target at once and leaves the scrolling to a routine. OnFrameChanged follows only when that
 * routine finishes.
 */
#include "minigames/frame/tray/frame_scroll_items.h"

#include "engine/core/clock.h"
#include "engine/tween/tweens.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "shell/sound/sfx.h"

#include <cmath>

namespace wenla {

namespace {

// A turn takes a third of a second however many pages it crosses.
constexpr float kPageTurnsPerSecond = 3;

constexpr float kPunchShare = 0.3f;
constexpr float kPunchSeconds = 0.8f;
constexpr int kPunchVibrato = 10;

// The slide out of the screen, in widths of the tray.
constexpr float kWindUpWidths = 0.1f;
constexpr float kWindUpSeconds = 0.5f;
constexpr float kSlideWidths = 2;
constexpr float kSlideSeconds = 1;

} // namespace

void FrameScrollItems::Describe(TypeTable<FrameScrollItems>& type) {
    using Self = FrameScrollItems;
    type.Field("scrollRect", &Self::scrollRect)
        .Required("nextDo", &Self::nextDo)
        .Field("positionCircles", &Self::positionCircles)
        .Field("circleRow", &Self::circleRow)
        .Field("OnFrameChanged", &Self::OnFrameChanged)
        .State("nowFrame", &Self::nowFrame)
        .State("currentStage", &Self::currentStage)
        .State("frozen", &Self::frozen)
        .Field("scrollSensivity", &Self::scrollSensivity)
        .State("nowPos", &Self::nowPos)
        .State("oldpos", &Self::oldpos)
        .State("Centered", &Self::Centered)
        .Operation("PressOnChooseCircle", &Self::PressOnChooseCircle)
        .Operation("PressOnNextFrame", &Self::PressOnNextFrame)
        .Operation("ShowNextButton", &Self::ShowNextButton)
        .Operation("HighLightRightCircle", &Self::HighLightRightCircle)
        .Operation("OnValueChangedScroll", &Self::OnValueChangedScroll)
        .Operation("HideScroll", &Self::HideScroll);
}

void FrameScrollItems::OnLoaded() {
    if (!scrollRect) {
        scrollRect = Get<ScrollView>();
    }
    if (circleRow && positionCircles.empty()) {
        for (const Ref<SceneObject>& holder : circleRow->Children()) {
            // The circle to switch on and off is the last child of its holder.
            positionCircles.emplace_back(holder->Child(holder->ChildCount() - 1));
        }
    }
}

void FrameScrollItems::Validate(ContentCheck& check) const {
    if (check.Expect(scrollRect && scrollRect->content, "the tray needs a ScrollView")) {
        const int pages = scrollRect->content->Owner().ChildCount();
        // A page and its circle share one index, so the counts must agree.
        check.Expect(pages == PageCount(), "the tray has {} pages but {} circles", pages, PageCount());
    }
}

void FrameScrollItems::OnStart() {
    scrollRect->horizontal = false;
    SetCircle(0);
}

void FrameScrollItems::SetCircle(int page) {
    const int last = PageCount() - 1;
    // Scroll positions run from 0 to 1: with four pages, page 1 lies at 1/3 and page 3 at 1. The
    // first case also covers a single page, where the division would be 0 by 0.
    newMidle_ = page >= last ? 1 : static_cast<float>(page) / static_cast<float>(last);
    for (int index = 0; index <= last; ++index) {
        positionCircles[index]->SetActive(index == page);
    }
    nowFrame = page;
}

void FrameScrollItems::PressOnChooseCircle(int page) {
    if (frozen || !HasIndex(positionCircles, page)) {
        return;
    }
    // While nextDo is showing, pressing any circle counts as pressing it, and the chosen page is
    // ignored.
    if (nextDo->IsActive()) {
        PressOnNextFrame();
    } else {
        TurnTo(page, *this);
    }
}

void FrameScrollItems::PressOnNextFrame() {
    nextDo->SetActive(false);
    if (HasNextPage()) {
        TurnTo(++currentStage, MiniGamesWithTable::corRunner());
        // Read after TurnTo(), which has just set newMidle_ for the new page.
        oldpos = newMidle_;
    }
}

void FrameScrollItems::ShowNextButton() {
    // The player has already turned to the next page, say nowFrame 2 at stage 1, so the stage
    // advances without waiting for a press.
    if (nowFrame == currentStage + 1) {
        PressOnNextFrame();
    } else if (HasNextPage()) {
        nextDo->SetActive(true);
    }
}

void FrameScrollItems::TurnTo(int page, Component& host) {
    SetCircle(page);
    // Two routines must not move the same view. A turn that is stopped here never raises
    // OnFrameChanged.
    scrollScroll_.Stop();
    scrollScroll_ = host.StartRoutine(ScrollToPos(newMidle_));
}

Routine FrameScrollItems::ScrollToPos(float position) {
    const float start = scrollRect->HorizontalPosition();
    automaticMove_ = true;
    for (float share = 0; share <= 1; co_await NextFrame()) {
        scrollRect->SetHorizontalPosition(Lerp(start, position, share));
        share += kPageTurnsPerSecond * Time::Delta();
    }
    // The loop seldom lands on 1: frames of 0.1 seconds give shares 0, 0.3, 0.6 and 0.9, and this
    // covers the rest.
    scrollRect->SetHorizontalPosition(position);
    automaticMove_ = false;
    co_await NextFrame();
    OnFrameChanged.Raise(nowFrame);
}

void FrameScrollItems::HighLightRightCircle() {
    const SceneObject& circle = *positionCircles.at(currentStage);
    SceneObject& holder = *circle.Parent();
    // The running punch is finished before the scale is read, or the new one would take a
    // half-punched scale as its base.
    punchingCircle_.Complete();
    punchingCircle_ =
        Tweens::PunchScale(holder, holder.LocalScale() * kPunchShare, kPunchSeconds, kPunchVibrato, 0)
            .LinkTo(circle);
}

void FrameScrollItems::OnValueChangedScroll(Vec2 position) {
    nowPos = position.x;
}

void FrameScrollItems::OnEndDrag(const PointerEvent&) {
    if (!nextDo->IsActive() && !Centered()) {
        HighLightRightCircle();
    }
}

void FrameScrollItems::FreezeScroll(bool isFrozen, const Object* caller) {
    // The caller's old entry goes first, so freezing twice still needs one release. Holders that
    // no longer exist are dropped, so they cannot keep the tray frozen.
    std::erase_if(freezeHandlers_,
                  [caller](const Ref<const Object>& holder) { return !holder || holder == caller; });
    if (caller && isFrozen) {
        freezeHandlers_.emplace_back(caller);
    }
    // With A and B both holding, a release by A leaves the tray frozen until B lets go. A null
    // caller freezes without being recorded, so a later release lifts that freeze if nobody else
    // holds one.
    frozen = isFrozen || !freezeHandlers_.empty();
    scrollRect->SetEnabled(!frozen);
}

void FrameScrollItems::HideScroll() {
    FreezeScroll(true, nullptr);
    MiniGamesWithTable::corRunner().StartRoutine(ReverseHiding());
}

Routine FrameScrollItems::ReverseHiding() {
    const Vec2 width{UiRect::AreaOf(scrollRect->Owner()).Width(), 0};
    const Vec2 home = Owner().AnchoredPosition();
    const Vec2 woundUp = home + width * kWindUpWidths;
    co_await NextFrame();
    Sfx::PlayPooled(SoundManager::SharedSounds::whoosh_3);
    for (float share = 0; share < 1; co_await NextFrame()) {
        Owner().SetAnchoredPosition(Lerp(home, woundUp, share));
        share += Time::Delta() / kWindUpSeconds;
    }
    // From wherever the wind-up stopped.
    const Vec2 from = Owner().AnchoredPosition();
    // A tray 800 wide winds up by as much as 80 one way, then travels 1600 the other way.
    const Vec2 gone = from - width * kSlideWidths;
    for (float share = 0; share < 1; co_await NextFrame()) {
        // The square root makes the slide start fast and slow down: a quarter of the time covers
        // half the distance.
        Owner().SetAnchoredPosition(from + (gone - from) * Min(std::sqrt(share), 1.f));
        share += Time::Delta() / kSlideSeconds;
    }
    scrollRect->Owner().SetActive(false);
}

} // namespace wenla
