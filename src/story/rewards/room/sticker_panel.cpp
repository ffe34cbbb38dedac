/*
 * Fills the strip with one entry for each sticker the service reports as owned, and adds a newly
 * won one at the end with a scroll and a fade into colour. An entry's tap goes to the panel, which
 * passes it on to the callback given to its Init, so that must be set before the first tap.
 * Entries made at the start keep the template's tint; UnlockSticker is what conceals and reveals
 * one.
 */
#include "story/rewards/room/sticker_panel.h"

#include "engine/content/catalogue.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "shell/util/scroll_rect_extensions.h"
#include "shell/util/set_all_active.h"
#include "story/rewards/sticker_service.h"
#include "story/rewards/stickers_pack.h"

namespace wenla {

void StickerOnScroll::Describe(TypeTable<StickerOnScroll>& type) {
    type.Required("icon", &StickerOnScroll::icon)
        .Field("hiddenColor", &StickerOnScroll::hiddenColor)
        .State("inAnimation", &StickerOnScroll::inAnimation);
}

void StickerOnScroll::Init(const Sticker& sticker, OnRewardTapped onClick) {
    icon->sprite = Catalogue::LoadNow(sticker.image);
    onStickerClicked_ = std::move(onClick);
}

Ref<Sprite> StickerOnScroll::GetIcon() const {
    return icon->sprite;
}

void StickerOnScroll::Conceal() const {
    icon->SetColor(hiddenColor);
}

// Runs onComplete straight after starting the tint, while inAnimation stays true for the full
// second, so a caller that must wait for the colours has to watch inAnimation instead.
void StickerOnScroll::Reveal(const Callback<>& onComplete) {
    constexpr float kSeconds = 1;
    Conceal();
    inAnimation = true;
    Tweens::Tint(*icon, Color{1, 1, 1, 1}, kSeconds).OnComplete(*this, [this] { inAnimation = false; });
    onComplete();
}

void StickerPanel::Describe(TypeTable<StickerPanel>& type) {
    type.Required("stickerPack", &StickerPanel::stickerPack)
        .Required("stickerTemplate", &StickerPanel::stickerTemplate)
        .Required("scroll", &StickerPanel::scroll)
        .Required("closeButton", &StickerPanel::closeButton)
        .Required("hiddenScroll", &StickerPanel::hiddenScroll)
        .Required("openButton", &StickerPanel::openButton)
        .State("stickers", &StickerPanel::stickers)
        .Operation("ShowPanel", &StickerPanel::ShowPanel)
        .Inject(&StickerPanel::stickerService_);
}

void StickerPanel::FillPanel() {
    stickers.clear();
    for (const int id : stickerService_->GetAvailableStickers()) {
        CreateEntry(id);
    }
}

StickerOnScroll& StickerPanel::CreateEntry(int id) {
    StickerOnScroll& entry = World::Instantiate(*stickerTemplate, scroll->content->Owner());
    // The id serves as the position in the pack, which holds because the pack's validation demands
    // that order. An id past the end throws.
    entry.Init(stickerPack->stickers.at(id), {*this, &StickerPanel::ShowStickerDescription});
    stickers.emplace_back(entry);
    return entry;
}

void StickerPanel::ShowPanel(bool active) const {
    SetAllActive({scroll->Owner(), closeButton}, active);
    SetAllActive({hiddenScroll, openButton}, !active);
}

void StickerPanel::UnlockSticker(int id, Callback<> onComplete) {
    StickerOnScroll& entry = CreateEntry(id);
    entry.Conceal();
    // The entry was added a moment ago, so the layout has to be brought up to date before its
    // position is read.
    Canvas::UpdateAll();
    // Mirrors the helper's result: 0.25 gives a target of 0.75.
    const float target = 1 - ScrollRectExtensions::GetHorizontalNormalizedPosition(*scroll, entry.Position());
    // The whole strip takes a second.
    const float seconds = Abs(target - scroll->HorizontalPosition());
    // The duration equals the distance, so going from 0.2 to 0.9 takes 0.7 seconds. The callback
    // moves into the lambda because the scroll outlives this call.
    Tweens::To(*scroll, &ScrollView::HorizontalPosition, &ScrollView::SetHorizontalPosition, target, seconds)
        .OnComplete(entry, [&entry, onComplete = std::move(onComplete)] { entry.Reveal(onComplete); });
}

} // namespace wenla
