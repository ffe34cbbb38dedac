/// Unlocks one item, for coins or rewards, and then offers to put it on.
#pragma once

#include "engine/tween/tween.h"
#include "shell/windows/windows_manager.h"

namespace wenla {

class ConverterItemsToImage;
class EquippableItem;
class PanelStyleShow;
class SoundEmitter;
class UiImage;
class UiText;

class PanelPurchaseItem final : public WindowsManager {
public:
    /// The item flies to it.
    Ref<SceneObject> window;
    /// For the item's icon, and for a snapshot of one that has none.
    Ref<UiImage> itemImage;
    Ref<UiImage> itemRawImage;
    Ref<SceneObject> deafultItemImagePosition;
    Ref<UiText> priceText;
    Ref<UiText> countRewardNeed;
    Ref<PanelStyleShow> panelStyleShow;
    std::vector<Ref<SceneObject>> harts;
    Ref<SceneObject> buttonRewardPurchase;
    Ref<SceneObject> coinsBlock;
    Ref<SceneObject> videorewardBlock;
    Ref<SceneObject> particleGetItem;
    Ref<SoundEmitter> checkSound;
    Ref<SoundEmitter> getItemSound;
    Ref<SceneObject> subPanelPurchase;
    Ref<SceneObject> panelEquipItem;
    Ref<SceneObject> blackScreen;
    Ref<ConverterItemsToImage> converterItemsToImage;

    Ref<EquippableItem> myItem;
    int itemPrice = 0;
    /// The item's payment, in coins or in confirmations, which runs the action given once it is paid.
    Callback<Callback<>> typePurchase;
    /// Won, and not yet put on.
    bool itemOpen = false;
    bool canCloseWindow = true;

    void FillPanelValidData(EquippableItem& item, const UiImage& img, const Callback<>& OnSuccess = {});
    void PressRewardBtn();
    void PressNoButton() { ClosePanel(); }
    /// While the item is being shown off, a second press skips to the end.
    void ClosePanel();
    void PressEquipButton();
    /// The window has no yes of its own.
    void PressYesButton() {}
    void DecreaseRewardCount(EquippableItem& item) const;

    static void Describe(TypeTable<PanelPurchaseItem>& type);

private:
    void ShowOffer(const EquippableItem& item) const;
    void PayWithCoins(const Callback<>& paid);
    void PayWithRewards(const Callback<>& paid);
    void Paid();
    void PlayerGetItem();
    void GivePlayerChoose();

    std::vector<Tween> tweens_;
    int countPress_ = 0;
};

} // namespace wenla
