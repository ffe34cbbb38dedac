/*
 * Runs the coin and reward dialogs around three shared fields: curentPriceSlots says what kind of
 * thing is for sale, price is the sum to charge, and btnRewardAction is what runs once it is paid.
 * LockGold works out the price and opens the buying dialog, then BtnSpendGold charges it. The
 * static methods at the end open things directly and touch none of these fields.
 */
#include "dressup/panels/locking.h"

#include "dressup/doll/doll.h"
#include "dressup/room/game_dress_up.h"
#include "dressup/wardrobe/equippable_item.h"
#include "dressup/wardrobe/equippable_item_group.h"
#include "dressup/wardrobe/equippable_item_group_list.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_text.h"
#include "minigames/frame/panels/choose_panel_item_info.h"
#include "shell/coins/gold_counter.h"
#include "shell/dev/debug_modules.h"
#include "shell/save/prefs.h"
#include "shell/windows/windows_manager.h"

namespace wenla {

namespace {

WindowsManager& WindowOf(const Ref<SceneObject>& dialog) {
    return *dialog->Get<WindowsManager>();
}

} // namespace

void Locking::Describe(TypeTable<Locking>& type) {
    type.Field("unlock", &Locking::unlock)
        .Required("dialogReward", &Locking::dialogReward)
        .Required("dialogBuyForGold", &Locking::dialogBuyForGold)
        .Required("dialogNotEnoughGold", &Locking::dialogNotEnoughGold)
        .Required("panelBuyForGold_price", &Locking::panelBuyForGold_price)
        .Field("curentPriceSlots", &Locking::curentPriceSlots)
        .Field("price", &Locking::price)
        .Field("countOpenBg", &Locking::countOpenBg)
        .Field("priceItem", &Locking::priceItem)
        .Field("priceBg", &Locking::priceBg)
        .Field("pricePetCard", &Locking::pricePetCard)
        .Field("priceCharacter", &Locking::priceCharacter)
        .Field("videoReward", &Locking::videoReward)
        .Operation("BtnNoPurchase", &Locking::BtnNoPurchase)
        .Operation("BtnLock", &Locking::BtnLock)
        .Operation("BtnGetRewardItem", &Locking::BtnGetRewardItem)
        .Operation("LockGold", &Locking::LockGold)
        .Operation("BthStore", &Locking::BthStore)
        .Operation("BtnSpendGold", &Locking::BtnSpendGold)
        .Operation("UnLockObject", &Locking::UnLockObject);
}

void Locking::OnStart() {
    BtnNoPurchase();
    for (const Ref<SceneObject>& mark : unlock) {
        mark->SetActive(false);
    }
}

void Locking::OnUpdate() {
    if (Input::KeyHeld(Key::Z) && DebugModules::StoryModDebug()) {
        Device::Settings().DeleteAll();
    }
}

// Leaving the game closes the reward dialog, so it isn't there when the player returns.
void Locking::OnFocusChanged(bool focused) {
    if (!focused) {
        BtnNoPurchase();
    }
}

// Each open background after the first adds 100. With priceBg at 2200, the price is 2200 when one
// is open and 2400 when three are.
int Locking::PriceBg() const {
    constexpr int kRisePerBackground = 100;
    return priceBg + kRisePerBackground * (countOpenBg - 1);
}

int Locking::PriceOf(PriceSlots kind) const {
    switch (kind) {
    case PriceSlots::Item:
        return priceItem;
    case PriceSlots::BackGround:
        return PriceBg();
    case PriceSlots::PetCard:
        return pricePetCard;
    case PriceSlots::Character:
        return priceCharacter;
    // A kind without a price of its own keeps the current price.
    default:
        return price;
    }
}

// Opening the dialog from a lock mark sets the kind back to Item, so a following LockGold charges
// priceItem whatever was for sale before.
void Locking::BtnLock(SceneObject& lockMark) {
    dialogReward->SetActive(true);
    curentPriceSlots = PriceSlots::Item;
    curent_Sceneobject = lockMark;
    btnRewardAction = {};
}

void Locking::BtnGetRewardItem(const Ref<EquippableItem>& /*item*/) const {
    WindowOf(dialogReward).Show();
}

void Locking::LockGold() {
    // The result is stored, not just shown, because BtnSpendGold charges this field; the sum on
    // the dialog and the sum taken are therefore the same.
    price = PriceOf(curentPriceSlots);
    WindowOf(dialogBuyForGold).Show();
    panelBuyForGold_price->SetText(std::to_string(price));
    // Drops an action left by BthStore, which this payment would otherwise run.
    btnRewardAction = {};
}

void Locking::BthStore() {
    dialogReward->SetActive(true);
    // Nothing is added yet; the coins come when BtnSpendGold has been paid and runs the action.
    btnRewardAction = {*this, &Locking::AddCoins};
}

// The action runs only after a successful payment. The buying dialog closes in both cases, and a
// refusal then brings up the one about too little gold.
void Locking::BtnSpendGold() {
    const bool paid = GoldCounter::Inst().SpendGold(price);
    if (paid) {
        btnRewardAction();
    }
    WindowOf(dialogBuyForGold).Hide();
    if (!paid) {
        WindowOf(dialogNotEnoughGold).Show();
    }
}

void Locking::AddCoins() const {
    GoldCounter::Inst().AddCoins(videoReward);
}

// Only the marks disappear; no purchase is recorded here.
void Locking::UnlockPurchaseItem() {
    for (const Ref<SceneObject>& mark : World::FindTagged("pur")) {
        mark->SetActive(false);
    }
}

void Locking::UnlockObjInProgress(int itemgroup, int item) {
    // Both indexes are checked by at, which throws when one is out of range. The change is made on
    // the doll now in the game and isn't saved here.
    GameDressUp::Instance->DollInGame()->dollGroups->groups.at(itemgroup)->items.at(item)->rewardCount = 0;
}

void Locking::UnlockPanelItem(ChoosePanelItemInfo& item) {
    // Prefs gets the new state and the item's own flag follows, so code that already holds the
    // item sees it open too.
    Prefs::SetItemLocking(item, false);
    item.locked = false;
}

} // namespace wenla
