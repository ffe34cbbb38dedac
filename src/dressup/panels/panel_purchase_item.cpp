/*
 * Takes an item from offer to payment to being worn. FillPanelValidData resets the window and
 * stores the matching payment in typePurchase; PressRewardBtn runs it, and a payment that succeeds
 * calls Paid, which starts the show in PlayerGetItem. GivePlayerChoose ends the show and lets the
 * window be closed. Three flags steer the buttons: panelGoalComplete marks a payment under way,
 * itemOpen an item won but not yet put on, and canCloseWindow is off during the show.
 */
#include "dressup/panels/panel_purchase_item.h"

#include "ads/loading_reward.h"
#include "dressup/doll/check_item_complect.h"
#include "dressup/doll/doll.h"
#include "dressup/doll/doll_undo_redo.h"
#include "dressup/panels/converter_items_to_image.h"
#include "dressup/quests/panel_style_show.h"
#include "dressup/room/buttons_wardrobe_manager.h"
#include "dressup/room/game_dress_up.h"
#include "dressup/wardrobe/equippable_item.h"
#include "engine/audio/sound_emitter.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "shell/coins/gold_counter.h"
#include "shell/sound/sfx.h"

namespace wenla {

void PanelPurchaseItem::Describe(TypeTable<PanelPurchaseItem>& type) {
    using Self = PanelPurchaseItem;
    type.Base<WindowsManager>()
        .Required("window", &Self::window)
        .Required("itemImage", &Self::itemImage)
        .Required("itemRawImage", &Self::itemRawImage)
        .Required("deafultItemImagePosition", &Self::deafultItemImagePosition)
        .Required("priceText", &Self::priceText)
        .Required("countRewardNeed", &Self::countRewardNeed)
        .Required("panelStyleShow", &Self::panelStyleShow)
        .Field("harts", &Self::harts)
        .Required("buttonRewardPurchase", &Self::buttonRewardPurchase)
        .Required("coinsBlock", &Self::coinsBlock)
        .Required("videorewardBlock", &Self::videorewardBlock)
        .Required("particleGetItem", &Self::particleGetItem)
        .Field("checkSound", &Self::checkSound)
        .Field("getItemSound", &Self::getItemSound)
        .Required("subPanelPurchase", &Self::subPanelPurchase)
        .Required("panelEquipItem", &Self::panelEquipItem)
        .Required("blackScreen", &Self::blackScreen)
        .Required("converterItemsToImage", &Self::converterItemsToImage)
        .Operation("PressRewardBtn", &Self::PressRewardBtn)
        .Operation("PressNoButton", &Self::PressNoButton)
        .Operation("PressEquipButton", &Self::PressEquipButton)
        .Operation("PressYesButton", &Self::PressYesButton);
}

void PanelPurchaseItem::FillPanelValidData(EquippableItem& item, const UiImage& img,
                                           const Callback<>& OnSuccess) {
    myItem = item;
    // The price has to be set before ShowOffer, which prints this field and not the item's own.
    itemPrice = item.price;
    panelGoalComplete = false;
    countPress_ = 0;
    ShowOffer(item);
    // A locked item is paid for with rewards, any other with coins.
    if (item.locking()) {
        typePurchase = {*this, [this](const Callback<>& paid) { PayWithRewards(paid); }};
    } else {
        typePurchase = {*this, [this](const Callback<>& paid) { PayWithCoins(paid); }};
    }

    itemImage->sprite = img.sprite;
    itemImage->Owner().SetLocalScale(item.iconLocalScale);
    itemImage->Owner().SetActive(item.useCustomIcon);
    itemRawImage->Owner().SetActive(!item.useCustomIcon);
    if (item.useCustomIcon) {
        Show();
    } else {
        // Without an icon the window waits for the snapshot, three frames later, so that it never
        // opens on the previous item's picture. OnSuccess below doesn't wait and runs before the
        // window shows.
        const auto showPicture = [this](Ref<Texture> picture) {
            itemRawImage->sprite = Sprite::Create(std::move(picture));
            Show();
        };
        converterItemsToImage->GetPictureItem(item, {*this, showPicture});
    }
    OnSuccess();
}

// Undoes what the last purchase left behind: the icon and particles have flown to the window, the
// button and the offer have shrunk to nothing, and the equip part is showing.
void PanelPurchaseItem::ShowOffer(const EquippableItem& item) const {
    for (SceneObject* flying : {&itemImage->Owner(), particleGetItem.Get()}) {
        flying->SetLocalPosition(deafultItemImagePosition->LocalPosition());
    }
    for (const Ref<SceneObject>& offer : {buttonRewardPurchase, subPanelPurchase}) {
        offer->SetActive(true);
        offer->SetLocalScale({1, 1});
    }
    for (const Ref<SceneObject>& later : {panelEquipItem, blackScreen, particleGetItem}) {
        later->SetActive(false);
    }
    priceText->SetText(std::to_string(itemPrice));
    countRewardNeed->SetText(std::to_string(item.coutRewardtoUnlock()));
    coinsBlock->SetActive(item.inapp());
    videorewardBlock->SetActive(item.locking());
    panelStyleShow->ActivatePanel(item.styleSlots);
    item.ShowHearts(harts);
}

void PanelPurchaseItem::PressRewardBtn() {
    // The button takes a while to shrink away, and she has paid already.
    if (itemOpen) {
        return;
    }
    // A press that finds the flag clear sets it and starts the payment. One that finds it set only
    // clears it, without paying again.
    if (std::exchange(panelGoalComplete, !panelGoalComplete)) {
        return;
    }
    typePurchase({*this, &PanelPurchaseItem::Paid});
}

void PanelPurchaseItem::PayWithCoins(const Callback<>& paid) {
    if (GoldCounter::Inst().SpendGold(itemPrice)) {
        paid();
    } else {
        // Closing the message clears the flag, so the next press can try to pay again.
        GameDressUp::Instance->ShowPanelNoHaveMoney({*this, [this] { panelGoalComplete = false; }});
    }
}

void PanelPurchaseItem::PayWithRewards(const Callback<>& paid) {
    // Runs after each confirmation, and the item is won only when none is left: with two to go,
    // the first brings the count to 1 and the second to 0, which calls paid. The callback is
    // captured by value because the reference ends with this call, long before the last
    // confirmation.
    const auto confirm = [this, paid] {
        DecreaseRewardCount(*myItem);
        if (myItem->coutRewardtoUnlock() <= 0) {
            paid();
        }
    };
    LoadingReward::Instance()->ShowWindowWithMultiple(
        {*this, confirm}, myItem->rewardCount - myItem->coutRewardtoUnlock(), myItem->rewardCount, {},
        {*this, [this] { panelGoalComplete = false; }});
}

void PanelPurchaseItem::DecreaseRewardCount(EquippableItem& item) const {
    item.ChangeRewardsToUnlock(-1);
    countRewardNeed->SetText(std::to_string(item.coutRewardtoUnlock()));
}

void PanelPurchaseItem::Paid() {
    constexpr float kButtonSeconds = 1.5f;
    // This tween is kept out of tweens_, so skipping the show doesn't stop the button's shrinking.
    Tweens::Scale(*buttonRewardPurchase, 0, kButtonSeconds).WithEase(Ease::OutSine);
    Sfx::Play(checkSound);
    PlayerGetItem();
}

void PanelPurchaseItem::PlayerGetItem() {
    constexpr float kFlightSeconds = 0.5f;
    constexpr float kGrowSeconds = 3;
    constexpr float kOfferSeconds = 1;
    // Set before the button has shrunk away, which keeps further presses from paying twice.
    itemOpen = true;
    canCloseWindow = false;
    particleGetItem->SetActive(true);
    blackScreen->SetActive(true);
    Sfx::Play(getItemSound);

    SceneObject& icon = itemImage->Owner();
    icon.SetLocalScale({});
    // All four start together, and the icon's growth is the longest at 3 seconds, so its end is
    // the end of the show. The handles are kept for ClosePanel, which may cut it short.
    tweens_ = {Tweens::Move(icon, window->Position(), kFlightSeconds),
               Tweens::Move(*particleGetItem, window->Position(), kFlightSeconds),
               Tweens::Scale(icon, 1, kGrowSeconds)
                   .WithEase(Ease::OutElastic)
                   .OnComplete(*this, &PanelPurchaseItem::GivePlayerChoose),
               Tweens::Scale(*subPanelPurchase, 0, kOfferSeconds).OnComplete(*this, [this] {
                   subPanelPurchase->SetActive(false);
               })};
}

// The equip part's own animation brings it up from nothing.
void PanelPurchaseItem::GivePlayerChoose() {
    coinsBlock->SetActive(false);
    videorewardBlock->SetActive(false);
    panelEquipItem->SetLocalScale({});
    panelEquipItem->SetActive(true);
    canCloseWindow = true;
}

// What a press does depends on the stage: before a purchase it closes the window, during the show
// it counts towards a skip, and after the show it puts the item on. Closing the window on a won
// item therefore always equips it.
void PanelPurchaseItem::ClosePanel() {
    if (!canCloseWindow) {
        // Where they stand: the offer is left as it was, and the equip part comes at once.
        if (++countPress_ > 1) {
            // The tweens are killed before GivePlayerChoose is called, so the icon's growth can't
            // finish later and call it a second time.
            for (const Tween& tween : std::exchange(tweens_, {})) {
                tween.Kill();
            }
            GivePlayerChoose();
        }
    } else if (itemOpen) {
        PressEquipButton();
    } else {
        Hide();
    }
}

void PanelPurchaseItem::PressEquipButton() {
    // FillPanelValidData doesn't reset this flag, so without this line the next item's reward
    // button would ignore every press.
    itemOpen = false;
    GameDressUp& room = *GameDressUp::Instance;
    // The undo step must begin before the item goes on, so that the change belongs to it.
    DollUndoRedo::Inst().BeginNewAction();
    room.DollInGame()->EquipItem(myItem, false, true);
    // The check is made on the doll as it is now dressed, so it has to follow EquipItem.
    room.checkComplect->Check(*room.DollInGame(), false);
    room.bWM->RepalceButtonFromShopToWarobe(*myItem);
    Hide();
}

} // namespace wenla
