#include "dressup/doll/doll_undo_redo.h"

#include "dressup/doll/doll.h"
#include "dressup/room/game_dress_up.h"
#include "dressup/wardrobe/colorized_sprite.h"
#include "dressup/wardrobe/equippable_item.h"
#include "engine/core/per_run.h"

namespace wenla {

namespace {

/// In the colour that it was taken off in: one that was never chosen is the copy's own.
void PutOn(const Ref<EquippableItem>& item, const std::optional<Color>& color) {
    const Ref<Doll> doll = GameDressUp::Instance->DollInGame();
    if (doll->HasItemEquipped(item)) {
        return;
    }
    const Ref<EquippableItem> copy = doll->EquipItem(item);
    if (const Ref<ColorizedSprite> colorized = copy ? copy->colorizedSprite : nullptr;
        colorized && color && *color != colorized->colorSprites) {
        colorized->SetColorToSprites(*color);
    }
}

/// An item that she can't be without stays on, until the same action's other entries replace it.
/// Gives the colour that it was worn in.
std::optional<Color> TakeOff(const Ref<EquippableItem>& item) {
    const Ref<Doll> doll = GameDressUp::Instance->DollInGame();
    std::optional<Color> color = doll->ColorOfDisplayedItem(item);
    doll->UnequipItem(item);
    return color;
}

} // namespace

DollUndoRedo& DollUndoRedo::Inst() {
    return PerRun<DollUndoRedo>();
}

void DollUndoRedo::BeginNewAction() {
    undoDiffs_.push_back(std::make_unique<Border>());
    redoDiffs_.clear();
    ConfirmAboutHistory();
}

void DollUndoRedo::Replay(Stack& from, Stack& to, void (ADiff::*step)()) {
    to.push_back(std::make_unique<Border>());
    while (!from.empty()) {
        std::unique_ptr<ADiff> entry = std::move(from.back());
        from.pop_back();
        if (dynamic_cast<const Border*>(entry.get())) {
            break;
        }
        ((*entry).*step)();
        to.push_back(std::move(entry));
    }
    ConfirmAboutHistory();
}

void DollUndoRedo::Clear() {
    undoDiffs_.clear();
    redoDiffs_.clear();
    ConfirmAboutHistory();
}

void DollUndoRedo::AddListener(const Ref<IListener>& listener) {
    RemoveListener(listener);
    listeners_.push_back(listener);
    listener->OnHistoryChanges(!undoDiffs_.empty(), !redoDiffs_.empty());
}

void DollUndoRedo::ConfirmAboutHistory() const {
    // A copy, since a listener may leave as it hears.
    for (const Ref<IListener>& listener : std::vector(listeners_)) {
        if (listener) {
            listener->OnHistoryChanges(!undoDiffs_.empty(), !redoDiffs_.empty());
        }
    }
}

void ItemEquipDiff::Undo() {
    color_ = TakeOff(equipItem_);
}

void ItemEquipDiff::Redo() {
    PutOn(equipItem_, color_);
}

void ItemUnEquipDiff::Undo() {
    PutOn(unequipItem_, color_);
}

void ItemUnEquipDiff::Redo() {
    color_ = TakeOff(unequipItem_);
}

} // namespace wenla
