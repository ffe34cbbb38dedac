/// The rows of the room's item list.
#pragma once

#include "dressup/room/item_icon.h"
#include "engine/scene/component.h"

namespace wenla {

class Button;
class GameDressUp;
class PanelPurchaseItem;
class UiText;

class ItemButton : public Component {
public:
    Ref<UiImage> itemImage;
    Ref<UiImage> selected;
    /// These two draw ":" as a heart, and each digit as the mark of that style.
    Ref<UiText> harts;
    Ref<UiText> styleColors;
    Ref<SceneObject> notHaveNeetStylesBlock;
    Ref<Button> myButton;

    Ref<EquippableItem> myItem;

    virtual void Activate(EquippableItem& item);
    virtual void PressButton();
    void Selected() const;
    void Unselected() const;
    void CheckSelect() const;
    /// Greys the row unless its item would help the quest.
    void CheckItemHaveQuestStyles() const;
    void LoadIcon(const EquippableItem& item) { icon_.Show(item, *itemImage); }
    /// The room that the row belongs to.
    static Ref<GameDressUp> gDUP();

    static void Describe(TypeTable<ItemButton>& type);

protected:
    void OnStart() override;

private:
    void OnEnabled() override;
    void OnDisabled() override { icon_.Release(); }
    void ShowMissingIcon();

    ItemIcon icon_;
};

/// An item that she can put on.
class WardrobeItemButton final : public ItemButton {
public:
    Ref<SceneObject> lockImage;
    Event<> onPutOn;

    bool storyLock = false;

    void Activate(EquippableItem& item) override;
    void PressButton() override;
    void CheckStoryLock();
    void SetStoryLock(bool flag);

    static void Describe(TypeTable<WardrobeItemButton>& type);

private:
    /// The story may have opened its category since the row was bound.
    void OnStart() override;
};

/// An item that has to be unlocked first.
class ShopingItemButton final : public ItemButton {
public:
    Ref<UiText> priceItem;
    Ref<SceneObject> rewardVideo;
    Ref<SceneObject> coinMark;
    Ref<PanelPurchaseItem> panelPurcahse;
    /// The item on sale, as the shop pool last filled the row.
    Ref<EquippableItem> buttonItem;

    void Activate(EquippableItem& item) override;
    void PressButton() override;

    static void Describe(TypeTable<ShopingItemButton>& type);
};

} // namespace wenla
