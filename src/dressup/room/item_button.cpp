/*
 * Binds a row of the list to an item, shows the item's icon, styles, hearts and selection, and
 * answers taps. Activate comes first, because it sets myItem, which the selection, lock and tap
 * code dereferences. The derived rows do their own part of a tap first, equipping the item or
 * filling the purchase panel, and then call the base, which marks the row. They reach the room
 * through GameDressUp::Instance, so they need the room to exist.
 */
#include "dressup/room/item_button.h"

#include "dressup/doll/doll.h"
#include "dressup/doll/doll_undo_redo.h"
#include "dressup/panels/color_panel.h"
#include "dressup/panels/panel_purchase_item.h"
#include "dressup/panels/panel_un_equip.h"
#include "dressup/quests/quest_system.h"
#include "dressup/room/buttons_wardrobe_manager.h"
#include "dressup/room/game_dress_up.h"
#include "dressup/room/group_icon_getter.h"
#include "dressup/wardrobe/colorized_sprite.h"
#include "dressup/wardrobe/equippable_item.h"
#include "engine/core/log.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "shell/content/download_manager.h"
#include "shell/save/prefs.h"
#include "story/engine/story_mod_controller.h"

namespace wenla {

using AddressableLoading::DownloadManager;

namespace {

GameDressUp& Room() {
    return *GameDressUp::Instance;
}

} // namespace

void ItemButton::Describe(TypeTable<ItemButton>& type) {
    type.Required("itemImage", &ItemButton::itemImage)
        .Required("selected", &ItemButton::selected)
        .Required("harts", &ItemButton::harts)
        .Required("styleColors", &ItemButton::styleColors)
        .Required("notHaveNeetStylesBlock", &ItemButton::notHaveNeetStylesBlock)
        .Required("myButton", &ItemButton::myButton)
        .State("myItem", &ItemButton::myItem);
}

Ref<GameDressUp> ItemButton::gDUP() {
    return GameDressUp::Instance;
}

void ItemButton::Activate(EquippableItem& item) {
    myItem = item;
    Owner().SetName(item.Name());
    const bool storyOnly =
        Room().gameType == GameType::FreeDressUp && Contains(Room().itemsOpenedinitially, myItem);
    Owner().SetActive(!storyOnly);
    LoadIcon(item);
    itemImage->Owner().SetLocalScale(item.iconLocalScale);

    std::string digits;
    // Styles numbered 2 and 5 give "25"; a number has to stay below 10 to read as one mark.
    for (const StyleSlots style : item.styleSlots) {
        digits += std::to_string(static_cast<int>(style));
    }
    styleColors->SetText(digits);
    // A weight of 3 gives ":::". A negative one is raised to 0, since as a string length it would
    // become a huge unsigned number.
    harts->SetText(std::string(Max(0, item.hartsWeight), ':'));

    // A row can be bound again to another item, so the earlier listener goes first, or one tap
    // could be answered twice. PressButton is virtual, so the derived row's version is the one
    // called.
    myButton->onClick.RemoveAll();
    myButton->onClick.Add(*this, &ItemButton::PressButton);
    CheckSelect();
}

void ItemButton::OnStart() {
    // The icons of a wardrobe that was downloaded while its rows were shown.
    if (DownloadManager::Instance) {
        DownloadManager::Instance->OnPackDownloadSucceed.Add(*this, &ItemButton::ShowMissingIcon);
    }
}

void ItemButton::OnEnabled() {
    // The list was hidden for a while, and the icon let go before it had arrived.
    ShowMissingIcon();
}

void ItemButton::ShowMissingIcon() {
    // An icon already shown is not loaded again, and a hidden row waits: OnEnabled comes back here
    // when it is shown.
    if (myItem && !itemImage->sprite && Owner().IsActiveInWorld()) {
        LoadIcon(*myItem);
    }
}

void ItemButton::PressButton() {
    // A wardrobe row has already called EquipItem by now, so while the question is open it is the
    // change of selection that is held back.
    if (Room().popupUnequipQ->isOpen) {
        return;
    }
    Room().bWM->UnSelectAllButton();
    if (Room().colorPanel->Owner().IsActive()) {
        Room().colorPanel->HidePanel();
    }
    Selected();
}

// This does more than set the mark: for a worn item, Selected also makes it the doll's last
// selected one and updates the colour button, so binding a row can change both.
void ItemButton::CheckSelect() const {
    if (myItem && Room().DollInGame()->HasItemEquipped(myItem)) {
        Selected();
    } else {
        Unselected();
    }
}

void ItemButton::Selected() const {
    selected->Owner().SetActive(true);
    Room().ShowButtonColor(myItem->colorizedSprite && !myItem->colorizedSprite->sprites.empty());
    Room().DollInGame()->SetLastSelectedItem(myItem);
}

void ItemButton::Unselected() const {
    selected->Owner().SetActive(false);
}

// One shared style is enough to keep the row clear. If the quest wants no styles in the item's
// first slot, the row is greyed. The item must have at least one needed slot, or at(0) throws.
void ItemButton::CheckItemHaveQuestStyles() const {
    bool helps = false;
    for (const StyleSlots style : Room().questSystem->StylesWantedIn(myItem->neededSlots.at(0))) {
        helps = helps || Contains(myItem->styleSlots, style);
    }
    notHaveNeetStylesBlock->SetActive(!helps);
}

void WardrobeItemButton::Describe(TypeTable<WardrobeItemButton>& type) {
    type.Base<ItemButton>()
        .Required("lockImage", &WardrobeItemButton::lockImage)
        .Field("onPutOn", &WardrobeItemButton::onPutOn)
        .State("storyLock", &WardrobeItemButton::storyLock);
}

void WardrobeItemButton::Activate(EquippableItem& item) {
    ItemButton::Activate(item);
    CheckStoryLock();
}

void WardrobeItemButton::OnStart() {
    ItemButton::OnStart();
    if (myItem) {
        CheckStoryLock();
    }
}

void WardrobeItemButton::CheckStoryLock() {
    const GroupGetter* category = Room().groupIconGetter->GetGroupInfoFromItem(*myItem);
    // One way out is enough to leave the row open: free dress-up, no category found, an item
    // opened by the saloon or from the start, or either Prefs check being true. The category is
    // tested before it is dereferenced, so keep that order.
    SetStoryLock(StoryModController::InStoryMod() && category && !myItem->openWithSaloon &&
                 !Contains(Room().itemsOpenedinitially, myItem) &&
                 !Prefs::CheckGroupLocking(*category->groupSelf) &&
                 !Prefs::CheckGroupNeedOpen(*category->groupSelf));
}

void WardrobeItemButton::SetStoryLock(bool flag) {
    storyLock = flag;
    lockImage->SetActive(flag);
}

void WardrobeItemButton::PressButton() {
    if (storyLock) {
        Room().ShowPanelContinuePlay();
        return;
    }
    if (!myItem->CheckDownloadStatus()) {
        DownloadManager::Instance->DressUpButtonPressed();
        return;
    }
    // Begun after the lock and download checks, so a refused tap starts no undo step, and before
    // EquipItem, so the change falls into the new one.
    DollUndoRedo::Inst().BeginNewAction();
    if (Room().DollInGame()->EquipItem(myItem, false, true)) {
        onPutOn.Raise();
    }
    Room().CheckOutfit();
    ItemButton::PressButton();
}

void ShopingItemButton::Describe(TypeTable<ShopingItemButton>& type) {
    type.Base<ItemButton>()
        .Required("priceItem", &ShopingItemButton::priceItem)
        .Required("rewardVideo", &ShopingItemButton::rewardVideo)
        .Required("coinMark", &ShopingItemButton::coinMark)
        .Required("panelPurcahse", &ShopingItemButton::panelPurcahse)
        .State("buttonItem", &ShopingItemButton::buttonItem);
}

void ShopingItemButton::Activate(EquippableItem& item) {
    ItemButton::Activate(item);
    rewardVideo->SetActive(item.locking());
    coinMark->SetActive(item.inapp());
    priceItem->SetText(std::to_string(item.price));
    buttonItem = item;
}

void ShopingItemButton::PressButton() {
    if (!myItem->CheckDownloadStatus()) {
        DownloadManager::Instance->DressUpButtonPressed();
        Log::Info("Pack {0} is not loaded", myItem->Name());
        return;
    }
    Log::Info("item downloaded: {0}", true);
    // Nothing is equipped here, yet the base call still marks the row and makes its item the
    // doll's last selected one.
    panelPurcahse->FillPanelValidData(*myItem, *itemImage);
    ItemButton::PressButton();
}

} // namespace wenla
