/// The room's list of one category's items: those still locked, and those she can wear.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class EquippableItem;
class ItemButton;
class Layout;
class ShopDressUpController;

/// Rows are made as they are needed, and used again for the next category.
class ButtonsWardrobeManager final : public Component {
public:
    using Items = std::vector<Ref<EquippableItem>>;
    using Rows = std::vector<Ref<ItemButton>>;

    /// Arranges the two parts, and is the content of the list's scroll view.
    Ref<Layout> scroll;
    Ref<SceneObject> panelShopItems;
    Ref<SceneObject> panelWarobeItems;
    Ref<ItemButton> buttonPefabShop;
    Ref<ItemButton> buttonPefabItems;
    /// Covers the list while it is rebuilt.
    Ref<SceneObject> loadingPlane;

    Items shopGroupItems;
    Items warobeGroupItems;
    Rows shopGroupButtons;
    Rows warobeGroupButtons;

    Ref<ShopDressUpController> ShopController() const;

    void CreateButtons(const Items& items);
    Ref<SceneObject> CreateButton(EquippableItem& item);
    void SetActiveWindow(bool flag) const;
    void BackButton();
    void HideAllButtons();
    void UnSelectAllButton() const;
    /// Marks the rows of what she wears.
    void ChechSelectedAllButton() const;
    /// Moves an item that was just unlocked to the top of the wardrobe part.
    void RepalceButtonFromShopToWarobe(EquippableItem& item);
    /// Moves a child of `parent` up to that position, unless it is above it already.
    static void SiblingObjectsToUp(const SceneObject& parent, SceneObject& obj, int pos);

    static void Describe(TypeTable<ButtonsWardrobeManager>& type);

private:
    void SortButtons(const Items& items);
    void Fill();
    void HideRows() const;
    void ScrollToTop() const;
    Rows AllRows() const;
    Routine UpdateScrollButtons(Callback<> function);

    int buttonShopeindex_ = 0;
    int buttonWarobeindex_ = 0;
};

} // namespace wenla
