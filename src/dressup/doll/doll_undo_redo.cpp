#include "dressup/doll/doll_undo_redo.h"

#include "dressup/doll/doll.h"
#include "dressup/room/game_dress_up.h"
#include "dressup/wardrobe/equippable_item.h"
#include "engine/core/per_run.h"

namespace wenla {

namespace {

void PutOn(const Ref<EquippableItem>& item) {
    const Ref<Doll> doll = GameDressUp::Instance->DollInGame();
    if (!doll->HasItemEquipped(item)) {
        doll->EquipItem(item);
    }
}

/// An item that she can't be without stays on, until the same action's other entries replace it.
void TakeOff(const Ref<EquippableItem>& item) {
    GameDressUp::Instance->DollInGame()->UnequipItem(item);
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
    TakeOff(equipItem_);
}

void ItemEquipDiff::Redo() {
    PutOn(equipItem_);
}

void ItemUnEquipDiff::Undo() {
    PutOn(unequipItem_);
}

void ItemUnEquipDiff::Redo() {
    TakeOff(unequipItem_);
}

} // namespace wenla
