/*
 * Runs the sale by drag and drop. StartCure listens for the end of a drag, OnUpdate enlarges the
 * present under the wallet, and a drop on one stores it in offered_ and opens the window. Either
 * answer clears offered_: Buy charges for the present and ends the task, while Decline leaves the
 * listener in place, so that she can drop the wallet again.
 */
#include "minigames/tasks/gifts/select_present_task.h"

#include "engine/core/text_tools.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tools/game_item_on_scroll.h"
#include "minigames/tasks/gifts/present.h"
#include "shell/windows/yes_no_pop_up.h"

namespace wenla {

void SelectPresentTask::Describe(TypeTable<SelectPresentTask>& type) {
    using Self = SelectPresentTask;
    type.Base<WaitTaskCure>()
        .Required("presents", &Self::presents)
        .Required("panelBuyPresent", &Self::panelBuyPresent)
        .Required("namePresent", &Self::namePresent)
        .Required("textPanel", &Self::textPanel)
        .Field("picturePresent", &Self::picturePresent)
        .Required("defaultText", &Self::defaultText);
}

void SelectPresentTask::StartCure(Callback<> onResult) {
    WaitTaskCure::StartCure(std::move(onResult));
    gIOnScroll = mGWT().GetActiveGIOnS();
    mGWT().onEndDragEvent.AddOnce(*this, &SelectPresentTask::CheckItemUnderPresent);
}

bool SelectPresentTask::IsShopping() const {
    return active && !taskCompleted && gIOnScroll && gIOnScroll->dragItem && !gIOnScroll->hiddenInGame;
}

Ref<Present> SelectPresentTask::CheckPresent(Vec2 worldPoint) const {
    for (const Ref<Present>& present : presents) {
        if (present->Covers(worldPoint)) {
            return present;
        }
    }
    return nullptr;
}

Ref<Present> SelectPresentTask::PresentUnderWallet() const {
    return IsShopping() ? CheckPresent(gIOnScroll->Trans().position()) : nullptr;
}

// A wallet that is flying home points at nothing.
void SelectPresentTask::OnUpdate() {
    // Once the drag is over, the present in question stays enlarged until the window is answered.
    Highlight(gIOnScroll && gIOnScroll->isMove ? PresentUnderWallet() : offered_);
}

void SelectPresentTask::Highlight(Ref<Present> present) {
    if (selectedPresent_) {
        // The old one is released first: when both are the same present, the later Select(true)
        // must win. Only the target scale changes here, so nothing flickers.
        selectedPresent_->Select(false);
    }
    selectedPresent_ = std::move(present);
    if (selectedPresent_) {
        selectedPresent_->Select(true);
    }
}

void SelectPresentTask::CheckItemUnderPresent() {
    const Ref<Present> present = PresentUnderWallet();
    if (!present) {
        return;
    }
    offered_ = present;
    const std::string price = std::to_string(present->presentPrice);
    namePresent->SetText(present->Owner().Name());
    if (picturePresent) {
        if (const Ref<UiImage> picture = present->presentSelf->Get<UiImage>()) {
            picturePresent->sprite = picture->sprite;
        }
    }
    // The price is plain digits, so the second pass finds no mark in what the first put in.
    textPanel->SetText(ReplaceAll(ReplaceAll(defaultText.Text(), "%count", price), "$$", price));
    panelBuyPresent->SetAction({*this, &SelectPresentTask::Buy}, {*this, &SelectPresentTask::Decline});
    panelBuyPresent->Show();
}

void SelectPresentTask::Buy() {
    // Emptied before the charge, so a second call finds nothing and cannot take the coins twice.
    if (const Ref<Present> present = std::exchange(offered_, nullptr)) {
        present->BuyingPresent();
        EndTask();
    }
}

} // namespace wenla
