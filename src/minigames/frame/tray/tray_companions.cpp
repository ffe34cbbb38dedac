/*
 * Ties a button and objects of the world to the table's tray. The button calls the tray directly,
 * while a snapped object copies the horizontal position of its anchor, on scroll reports while the
 * scroll view runs and every frame otherwise.
 */
#include "minigames/frame/tray/tray_companions.h"

#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tools/sprite_image_matcher.h"
#include "minigames/frame/tray/frame_scroll_items.h"

namespace wenla {

void NextDoButton::Describe(TypeTable<NextDoButton>& type) {
    type.Required("button", &NextDoButton::button);
}

void NextDoButton::OnWake() {
    // Clears other listeners first, so that one press turns one page.
    button->onClick.RemoveAll();
    button->onClick.Add(*MiniGamesWithTable::inst()->frameScrollItems, &FrameScrollItems::PressOnNextFrame);
}

void UISnap::Describe(TypeTable<UISnap>& type) {
    type.Required("UIAnchor", &UISnap::UIAnchor);
}

void UISnap::OnStart() {
    const Ref<FrameScrollItems> tray = MiniGamesWithTable::inst()->frameScrollItems;
    // Without a tray or its scroll view this stays null, and OnUpdate does all the aligning.
    scroll_ = tray ? tray->scrollRect : nullptr;
    if (scroll_) {
        scroll_->onScrolled.Add(*this, &UISnap::Align);
    }
}

// A frozen tray reports no movement, though it still turns pages and slides away.
void UISnap::OnUpdate() {
    if (!scroll_ || !scroll_->IsRunning()) {
        Align();
    }
}

void UISnap::Align() {
    const Vec2 anchor = UIAnchor->Position();
    const Vec2 inWorld =
        IsOnWorldCanvas(*UIAnchor) ? anchor : MiniGamesWithTable::inst()->ScreenToWorld(anchor);
    // Only x follows the anchor, so the object keeps its own height.
    SetPosition(Position().WithX(inWorld.x));
}

} // namespace wenla
