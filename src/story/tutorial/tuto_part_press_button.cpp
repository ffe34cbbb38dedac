/*
 * Guides the player to a single control by laying a fake button over it and passing the press on
 * to the real one. A step first waits, then places the fake button, binds its press handler and
 * turns on the animator's parameter. A routine then keeps the fake button over its target for as
 * long as iWork holds. The list steps share one routine and differ in how FindWanted picks the
 * row. The order of a press differs too: the plain step calls NextStep before the real action, the
 * list steps after it.
 */
#include "story/tutorial/tuto_part_press_button.h"

#include "dressup/room/button_group.h"
#include "dressup/room/buttons_wardrobe_manager.h"
#include "dressup/room/game_dress_up.h"
#include "dressup/room/item_button.h"
#include "dressup/wardrobe/equippable_item.h"
#include "dressup/wardrobe/equippable_item_group.h"
#include "engine/animation/animator.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "shell/util/scroll_rect_extensions.h"
#include "shell/util/set_all_active.h"
#include "story/tutorial/tuto_part_scroll.h"
#include "story/tutorial/tutor_brain.h"

namespace wenla {

namespace {

/// Where a pressed fake button waits, far out of sight, until its step comes again.
constexpr Vec2 kPressedAway{-1000, -1000};
constexpr Vec2 kRowPressedAway{0, -1000};

/// A row that the list has scrolled away, wholly or in part, cannot be pressed, and the tutorial's shield
/// keeps her from scrolling the list herself: scroll it into sight.
void BringIntoView(const SceneObject& list, const SceneObject& row) {
    const Ref<ScrollView> scroll = list.FindAbove<ScrollView>();
    const Ref<UiRect> rect = row.Get<UiRect>();
    if (!scroll || !rect) {
        return;
    }
    const UiRect& viewport = scroll->Viewport();
    const Rect area = viewport.Area();
    // One corner more than a unit outside the viewport is enough to scroll. With an area from -300
    // to 0, a corner at 0.5 passes, while 1.5 or -301.5 moves the list. The horizontal position is
    // kept.
    for (const Vec2 corner : rect->WorldCorners()) {
        const float y = viewport.Owner().ToLocal(corner).y;
        if (y > area.max.y + 1 || y < area.min.y - 1) {
            scroll->SetNormalizedPosition(
                {scroll->HorizontalPosition(),
                 ScrollRectExtensions::GetVerticalTopNormalizedPosition(*scroll, *rect)});
            return;
        }
    }
}

// Compares the squared distance, so points less than 0.00001 apart count as one place and rounding
// does not look like a scroll.
bool SamePlace(Vec2 a, Vec2 b) {
    const Vec2 apart = a - b;
    return apart.x * apart.x + apart.y * apart.y < 1e-10f;
}

} // namespace

void TutoPartPressButton::Describe(TypeTable<TutoPartPressButton>& type) {
    type.Base<TutoPart>()
        .Required("fakeButton", &TutoPartPressButton::fakeButton)
        .Field("originalButton", &TutoPartPressButton::originalButton)
        .Field("UseFakePosition", &TutoPartPressButton::UseFakePosition)
        .Field("fakePos_iOS", &TutoPartPressButton::fakePos_iOS)
        .Field("fakePos_android", &TutoPartPressButton::fakePos_android)
        .Field("waitBeforeAnim", &TutoPartPressButton::waitBeforeAnim)
        .Operation("PressFackeButton", &TutoPartPressButton::PressFackeButton);
}

void TutoPartPressButton::DoAnimation() {
    StartRoutine(Begin());
}

Routine TutoPartPressButton::Begin() {
    co_await Seconds(waitBeforeAnim);
    TutoPart::DoAnimation();
    // This is the starting place. Follow overrides it as soon as the real button is active, even
    // when UseFakePosition is set.
    if (UseFakePosition) {
        if (fakePos_android) {
            fakeButton->SetPosition(fakePos_android->Position());
        }
    } else if (originalButton) {
        fakeButton->SetPosition(originalButton->Position());
    }
    if (originalButton) {
        // Those written in content as well: a press does only what the real button does.
        fakeButton->onClick.RemoveAll();
        fakeButton->onClick.BoundCalls().clear();
    }
    // With no real button the calls written in content stay, and this one joins them.
    fakeButton->onClick.Add(*this, &TutoPartPressButton::PressFackeButton);
    cor = StartRoutine(Follow());
}

Routine TutoPartPressButton::Follow() {
    while (iWork) {
        // Checked anew each frame, because the real button may appear later or move with its
        // layout. Until it is active the fake button stays at its starting place.
        if (originalButton && originalButton->Owner().IsActive()) {
            fakeButton->SetPosition(originalButton->Position());
            myAnimator->SetEnabled(true);
            // From here on the real button stays off until PressFackeButton or Skip turns it on
            // again; a new way out of the step has to do the same.
            originalButton->SetEnabled(false);
        }
        ChangeAnimParam(true);
        co_await NextFrame();
    }
}

void TutoPartPressButton::PressFackeButton() {
    // The step is over before the real button is enabled, so Follow does not switch it off again
    // on the next frame. If the next part joins only through the real button's action, the brain
    // pauses here and resumes in AddTutoPart.
    brain().NextStep();
    if (originalButton) {
        originalButton->SetEnabled(true);
        originalButton->onClick.Raise();
    }
    // The button is moved away rather than hidden, so the next run only has to place it again.
    fakeButton->SetPosition(kPressedAway);
    cor = {};
}

void TutoPartPressButton::Skip() {
    if (originalButton) {
        originalButton->SetEnabled(true);
    }
}

void TutoPartPressButtonOnScroll::Describe(TypeTable<TutoPartPressButtonOnScroll>& type) {
    type.Base<TutoPart>()
        .Required("fakeButton", &TutoPartPressButtonOnScroll::fakeButton)
        .State("originalButton", &TutoPartPressButtonOnScroll::originalButton)
        .Required("panellItems", &TutoPartPressButtonOnScroll::panellItems)
        .Field("numberItem", &TutoPartPressButtonOnScroll::numberItem)
        .State("waiting", &TutoPartPressButtonOnScroll::waiting)
        .Field("needItem", &TutoPartPressButtonOnScroll::needItem)
        .Field("waitTime", &TutoPartPressButtonOnScroll::waitTime)
        .Field("scroll", &TutoPartPressButtonOnScroll::scroll)
        .Operation("PressFackeButton", &TutoPartPressButtonOnScroll::PressFackeButton);
}

void TutoPartPressButtonOnScroll::DoAnimation() {
    SetAllActive(myObjects, true);
    // A second start must not leave two routines placing the same fake button.
    cor.Stop();
    cor = StartRoutine(Whait(waitTime));
}

// A match on needItem is also moved to the top of the list. Otherwise numberItem counts from 0: a
// value of 3 takes the fourth row, and a value outside the list finds none.
Ref<SceneObject> TutoPartPressButtonOnScroll::FindWanted() {
    SceneObject& list = panellItems->Owner();
    Ref<SceneObject> wanted;
    if (needItem) {
        for (const Ref<SceneObject>& row : list.Children()) {
            const Ref<ItemButton> item = row->Get<ItemButton>();
            if (item && item->myItem == needItem) {
                wanted = row;
                ButtonsWardrobeManager::SiblingObjectsToUp(list, *row, 0);
            }
        }
    }
    if (!wanted && numberItem >= 0 && numberItem < list.ChildCount()) {
        wanted = list.Child(numberItem);
    }
    return wanted;
}

Routine TutoPartPressButtonOnScroll::Whait(float time) {
    co_await Seconds(time);
    co_await Until([this] { return panellItems->Owner().IsActive(); });
    const Ref<SceneObject> wanted = FindWanted();
    // FindWanted may have reordered the rows, so the layout gets time to follow before a position
    // is read. The wait is spent twice: at the default 0.5 the fake button is placed a second
    // after the start at the earliest.
    co_await Seconds(time);
    // This has to come before the next line, which reads where the row stands after the scroll.
    BringIntoView(panellItems->Owner(), *wanted);
    fakeButton->SetPosition(wanted->Position());
    originalButton = wanted->Get<Button>();
    fakeButton->onClick.RemoveAll();
    fakeButton->onClick.Add(*this, &TutoPartPressButtonOnScroll::PressFackeButton);
    myAnimator->SetEnabled(true);
    ChangeAnimParam(true);
    // Without a scroll part nothing brings the row back, so one placement is enough and the
    // routine ends.
    if (!scroll) {
        cor = {};
        co_return;
    }
    while (iWork) {
        // While waiting is set, a replay is under way and the moving row must not start another.
        // The callback clears it, and the next comparison lays the fake button on the row's new
        // place if the list has moved.
        if (!waiting && !SamePlace(fakeButton->Position(), wanted->Position())) {
            waiting = true;
            fakeButton->SetPosition(wanted->Position());
            scroll->StartRoutine(scroll->ScrollRectMove({*this, [this] {
                                                             fakeButton->Owner().SetActive(true);
                                                             waiting = false;
                                                         }}));
        }
        co_await NextFrame();
    }
    cor = {};
}

void TutoPartPressButtonOnScroll::PressFackeButton() {
    if (originalButton) {
        // The row's own action comes first, so whatever it opens is there when NextStep looks for
        // the next part.
        originalButton->onClick.Raise();
    }
    fakeButton->SetPosition(kRowPressedAway);
    brain().NextStep();
}

void TutoPartPressGroupButton::Describe(TypeTable<TutoPartPressGroupButton>& type) {
    type.Base<TutoPartPressButtonOnScroll>().Required("groupToClick",
                                                      &TutoPartPressGroupButton::groupToClick);
}

// Whait calls this in place of the item search. Nothing is reordered, and the last row with the
// group wins if several carry it.
Ref<SceneObject> TutoPartPressGroupButton::FindWanted() {
    SceneObject& list = panellItems->Owner();
    Ref<SceneObject> wanted;
    for (const Ref<SceneObject>& row : list.Children()) {
        const Ref<ButtonGroup> group = row->Get<ButtonGroup>();
        if (group && group->myGroup == groupToClick) {
            wanted = row;
        }
    }
    if (!wanted && numberItem >= 0 && numberItem < list.ChildCount()) {
        wanted = list.Child(numberItem);
    }
    return wanted;
}

} // namespace wenla
