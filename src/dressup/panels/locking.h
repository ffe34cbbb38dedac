/// The older dialogs that unlock things for coins or a reward.
#pragma once

#include "engine/core/enums.h"
#include "engine/scene/component.h"

namespace wenla {

class EquippableItem;
class UiText;
struct ChoosePanelItemInfo;

WENLA_ENUM(PriceSlots, Item, BackGround, PetCard, Character, NUM_OF)

/// It also has a developer's switch: with the story tool on, holding Z wipes the save.
class Locking final : public Component {
public:
    static inline Ref<Locking> Instance;

    /// The scene's lock marks, hidden at the start.
    std::vector<Ref<SceneObject>> unlock;
    /// Each carries a window.
    Ref<SceneObject> dialogReward;
    Ref<SceneObject> dialogBuyForGold;
    Ref<SceneObject> dialogNotEnoughGold;
    Ref<UiText> panelBuyForGold_price;
    PriceSlots curentPriceSlots = PriceSlots::Item;
    int price = 200;
    int countOpenBg = 0;
    int priceItem = 200;
    int priceBg = 2200;
    int pricePetCard = 1000;
    int priceCharacter = 1600;
    int videoReward = 250;

    /// The lock mark that opened the reward dialog.
    Ref<SceneObject> curent_Sceneobject;
    /// What a payment buys.
    Callback<> btnRewardAction;

    int PriceBg() const;
    void BtnNoPurchase() const { dialogReward->SetActive(false); }
    void BtnLock(SceneObject& lockMark);
    void BtnGetRewardItem(const Ref<EquippableItem>& item) const;
    void LockGold();
    void BthStore();
    void BtnSpendGold();
    void AddCoins() const;
    /// Every item is open already.
    void UnLockObject(int /*slot*/) {}
    /// Hides the purchase marks, those tagged "pur".
    static void UnlockPurchaseItem();
    static void UnlockObjInProgress(int itemgroup, int item);
    static void UnlockPanelItem(ChoosePanelItemInfo& item);

    static void Describe(TypeTable<Locking>& type);

private:
    void OnWake() override { Instance = this; }
    void OnStart() override;
    void OnUpdate() override;
    void OnFocusChanged(bool focused) override;
    int PriceOf(PriceSlots kind) const;
};

} // namespace wenla
