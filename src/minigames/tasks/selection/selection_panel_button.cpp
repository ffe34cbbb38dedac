/*
 * Fills a button from its item: picture, lock and a selection frame that starts hidden. A press on
 * the lock opens the reward window with `Unlock` as its callback, which records the unlocking and
 * lets `LockButton` open the lock. The item info is copied in, since `Unlock` needs it after
 * `InitButton` has returned.
 */
#include "minigames/tasks/selection/selection_panel_button.h"

#include "ads/loading_reward.h"
#include "dressup/panels/locking.h"
#include "dressup/wardrobe/equippable_item.h"
#include "engine/render/sprite.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_image.h"
#include "minigames/tasks/selection/lock_button.h"

namespace wenla {

void SelectionPanelButton::Describe(TypeTable<SelectionPanelButton>& type) {
    type.Required("icon", &SelectionPanelButton::icon)
        .Required("selectedFrameImage", &SelectionPanelButton::selectedFrameImage)
        .Required("lockObject", &SelectionPanelButton::lockObject)
        .State("locked", &SelectionPanelButton::locked);
}

void SelectionPanelButton::InitButton(const ChoosePanelItemInfo& item) {
    itemInfo = item;
    icon->sprite = item.iconSprite;
    // A loadable icon comes first, then the wardrobe item's `iconSprite`; the panel's own sprite
    // is the fallback.
    if (item.corrEquippableItem && !LoadIcon(*item.corrEquippableItem) &&
        item.corrEquippableItem->iconSprite) {
        icon->sprite = item.corrEquippableItem->iconSprite;
    }
    locked = itemInfo.CheckLock();
    lockObject->SetActive(locked);
    // The search takes in inactive objects, because an unlocked item has just had its lock
    // switched off.
    lockObject->FindBelow<Button>(Search::IncludeInactive)
        ->onClick.AddOnce(*this, &SelectionPanelButton::BtnLockAction);
    ActivateFrameSelection(false);
}

bool SelectionPanelButton::LoadIcon(EquippableItem& item) {
    if (!item.iconRef) {
        return false;
    }
    // Cleared before the load starts, so that a reused button does not show its old picture
    // meanwhile and the callback's sprite is not wiped.
    icon->sprite = nullptr;
    iconLoad_.Release();
    iconLoad_ = item.LoadIconAsync({*this, [this](Ref<Sprite> sprite) { icon->sprite = std::move(sprite); }});
    return true;
}

void SelectionPanelButton::ActivateFrameSelection(bool activate) {
    selectedFrameImage->Owner().SetActive(activate);
}

void SelectionPanelButton::BtnLockAction() {
    LoadingReward::Instance()->ShowWindowWithMultiple({*this, &SelectionPanelButton::Unlock}, 0, 1);
}

void SelectionPanelButton::Unlock() {
    Locking::UnlockPanelItem(itemInfo);
    locked = false;
    lockObject->Get<LockButton>()->DisableLock();
}

} // namespace wenla
