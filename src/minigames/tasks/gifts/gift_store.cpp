/*
 * Keeps one shared store instance and lets a stage be entered by its index from outside.
 * `GoToStage` sets the number and runs `NextStep`, which adds a `CheckAllGIOns` to the base step.
 * Prices show from the press of the wallet until a release, and the finish show is a timed
 * sequence from the tray to the return button.
 */
#include "minigames/tasks/gifts/gift_store.h"

#include "engine/render/particle_effect.h"
#include "engine/types/type_table.h"
#include "minigames/frame/tools/game_item_on_scroll.h"
#include "minigames/frame/tray/frame_scroll_items.h"
#include "minigames/tasks/gifts/box.h"
#include "minigames/tasks/gifts/present.h"

namespace wenla {

namespace {

constexpr float kTrayLeavesSeconds = 1;
constexpr float kBeforeFanfareSeconds = 1;
constexpr float kBeforeButtonSeconds = 1.3f;

} // namespace

void GiftStore::Describe(TypeTable<GiftStore>& type) {
    type.Base<SalonController>()
        .Field("box", &GiftStore::box)
        .Required("presents", &GiftStore::presents)
        .Required("presentsPatrent", &GiftStore::presentsPatrent)
        .Required("nextWindow", &GiftStore::nextWindow)
        .Operation("ShowPressentPrice", &GiftStore::ShowPressentPrice)
        .Operation("HidePressentPrice", &GiftStore::HidePressentPrice);
}

void GiftStore::OnWake() {
    // The first store to wake is kept; a later one removes its own object and leaves the shared
    // reference alone.
    if (giftStoreInstance) {
        Owner().Destroy();
    } else {
        giftStoreInstance = *this;
    }
}

void GiftStore::ShowPressentPrice() {
    for (const Ref<Present>& present : presents) {
        present->ShowPrice();
    }
}

void GiftStore::HidePressentPrice() {
    for (const Ref<Present>& present : presents) {
        present->HidePrice();
    }
}

void GiftStore::OnPointerDownEvent(GameItemOnScroll& tool) {
    if (tool.whalet) {
        ShowPressentPrice();
    }
    SalonController::OnPointerDownEvent(tool);
}

void GiftStore::OnPointerUpEvent(GameItemOnScroll& tool) {
    // Done for every tool, not only the wallet, so no price stays after a release.
    HidePressentPrice();
    SalonController::OnPointerUpEvent(tool);
}

void GiftStore::GoToStage(int index) {
    // Once finished, the number stays as it is and no further step begins.
    if (!Finished()) {
        numberNeedItem = index;
        NextStep();
    }
}

void GiftStore::NextStep() {
    SalonController::NextStep();
    CheckAllGIOns();
}

Routine GiftStore::FinishingMiniGame() {
    frameScrollItems->HideScroll();
    co_await Seconds(kTrayLeavesSeconds);
    // There may be none: the table sets it when a picture with a Box is placed.
    if (box) {
        box->Finish();
    }
    co_await Seconds(kBeforeFanfareSeconds);
    if (winParticles) {
        winParticles->Play();
    }
    PlayFanfare();
    // The button appears 1 + 1 + 1.3 = 3.3 seconds after the tray is told to hide.
    co_await Seconds(kBeforeButtonSeconds);
    returnToCityButton->SetActive(true);
}

} // namespace wenla
