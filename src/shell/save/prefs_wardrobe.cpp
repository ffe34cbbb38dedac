/*
 * Keeps the wardrobe's lock flags, unlocking counts and category states, each under a key made of
 * the object's name and a fixed ending. The name is therefore part of the save format: a renamed
 * item or category no longer finds its stored values, and two with the same name share them.
 */
#include "dressup/panels/background_name.h"
#include "dressup/wardrobe/equippable_item.h"
#include "dressup/wardrobe/equippable_item_group.h"
#include "engine/core/format.h"
#include "engine/device/device.h"
#include "minigames/frame/panels/choose_panel_item_info.h"
#include "shell/save/prefs.h"
#include "shell/save/stored_flag.h"

namespace wenla {

// The keys of items and categories begin with their objects' names.

int Prefs::GetItemNumberBuy(const EquippableItem& item) {
    return Device::Settings().GetInt(item.Name() + "numberUnlocking");
}

void Prefs::SetItemLocking(const EquippableItem& item, bool flag, int numberUnlocking) {
    // This is written whatever kind of lock the item has, so a call that leaves out the count
    // stores 0.
    Device::Settings().SetInt(item.Name() + "numberUnlocking", numberUnlocking);
    // The three tests are independent: an item that is both `locking()` and `inapp()` gets both
    // flags, with the same value.
    if (item.locking()) {
        WriteFlag(item.Name() + "Locking", flag);
    }
    if (item.inapp()) {
        WriteFlag(item.Name() + "Inapp", flag);
    }
    if (item.openWithSaloon) {
        WriteFlag(item.Name() + "Salon", flag);
    }
}

void Prefs::SetItemLocking(const ChoosePanelItemInfo& item, bool flag) {
    // A linked wardrobe item takes the change under its own keys, with a count of 0;
    // `StoryLocking` is used only where there is no such item.
    if (item.locked && item.corrEquippableItem) {
        SetItemLocking(*item.corrEquippableItem, flag);
    } else if (item.locked) {
        WriteFlag(item.name + "StoryLocking", flag);
    }
}

int Prefs::GetItemCountRewardNeed(const EquippableItem& item) {
    // The item's own `rewardCount` stands in until a value has been stored.
    return Device::Settings().GetInt(item.Name() + "CountRewardNeed", item.rewardCount);
}

void Prefs::SetItemCountRewardNeed(const EquippableItem& item, int value) {
    Device::Settings().SetInt(item.Name() + "CountRewardNeed", value);
}

// A category that is not `closed` is never locked, whatever is stored. For a closed one, 0 means
// locked, and the 1 written by `SetGroupUnLock` opens it.
bool Prefs::CheckGroupLocking(const EquippableItemGroup& group) {
    // Unlike a flag, any value but 0 opens it.
    return group.closed && Device::Settings().GetInt(group.Name() + "GroupOpen") == 0;
}

void Prefs::SetGroupUnLock(const EquippableItemGroup& group, bool flag) {
    WriteFlag(group.Name() + "GroupOpen", flag);
}

bool Prefs::CheckGroupNeedOpen(const EquippableItemGroup& group) {
    return ReadFlag(group.Name() + "GroupNeedOpen");
}

void Prefs::SetNeedGroupOpen(const EquippableItemGroup& group, bool flag) {
    WriteFlag(group.Name() + "GroupNeedOpen", flag);
}

void Prefs::UnlockBackground(BackgroundName bgName) {
    WriteFlag(Format("{}BgOpen", bgName), true);
}

} // namespace wenla
