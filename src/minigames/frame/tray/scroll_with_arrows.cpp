/*
 * Moves a horizontal list by adding to its scroll velocity, and shows each arrow by where the list
 * stands. ResetContent rewinds the list and stores the count that OnUpdate goes by, so it has to
 * be called whenever the content changes.
 */
#include "minigames/frame/tray/scroll_with_arrows.h"

#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui_rect.h"

namespace wenla {

namespace {

constexpr float kPreviousShowsAbove = 0.1f;
constexpr float kNextShowsBelow = 0.99f;
/// A list that is past an end would spring back instead of gliding.
constexpr float kEndMargin = 0.0001f;

} // namespace

void ScrollWithArrows::Describe(TypeTable<ScrollWithArrows>& type) {
    type.Required("scroll", &ScrollWithArrows::scroll)
        .Required("arrowPrev", &ScrollWithArrows::arrowPrev)
        .Required("arrowNext", &ScrollWithArrows::arrowNext)
        .Field("minContent", &ScrollWithArrows::minContent)
        .Field("velocity", &ScrollWithArrows::velocity);
}

void ScrollWithArrows::OnWake() {
    // The sign is that of the content's movement: a negative speed carries it left, and the
    // position rises towards 1.
    arrowNext->onClick.Add(*this, [this] { Push(-velocity); });
    arrowPrev->onClick.Add(*this, [this] { Push(velocity); });
}

void ScrollWithArrows::ResetContent(int count) {
    contentCount_ = count;
    scroll->SetHorizontalPosition(0);
    scroll->velocity = {};
    scroll->horizontal = true;
    arrowPrev->Owner().SetActive(false);
    arrowNext->Owner().SetActive(count >= minContent);
}

// Below minContent nothing is touched here, so both arrows stay hidden as ResetContent left them.
void ScrollWithArrows::OnUpdate() {
    if (contentCount_ >= minContent) {
        arrowPrev->Owner().SetActive(scroll->HorizontalPosition() > kPreviousShowsAbove);
        arrowNext->Owner().SetActive(scroll->HorizontalPosition() < kNextShowsBelow);
    }
}

void ScrollWithArrows::Push(float speed) {
    // Read before the position is set and written back afterwards, so that a push adds to a glide
    // in progress: at 200 to the left, a push of 500 the same way gives 700.
    const Vec2 glide = scroll->velocity;
    const Rect area = UiRect::AreaOf(scroll->Owner());
    if (area.Width() > area.Height()) {
        scroll->SetHorizontalPosition(Clamp(scroll->HorizontalPosition(), kEndMargin, 1 - kEndMargin));
    } else {
        scroll->SetVerticalPosition(Clamp(scroll->VerticalPosition(), kEndMargin, 1 - kEndMargin));
    }
    scroll->velocity = glide + Vec2{speed, 0};
}

} // namespace wenla
