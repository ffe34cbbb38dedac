/*
 * Splits a category's items into locked and wearable ones, sorts each part, and shows them on two
 * pools of reused rows. The sorting is done at once, but the rows are filled a frame later by a
 * routine that keeps the loading plane over the list. An index for each pool marks the next row to
 * use; Fill sets both back to 0 and CreateButton moves them on. An item unlocked while the list is
 * open gets its new row through the same CreateButton.
 */
#include "dressup/room/buttons_wardrobe_manager.h"

#include "dressup/panels/color_panel.h"
#include "dressup/room/buttons_groups_manager.h"
#include "dressup/room/game_dress_up.h"
#include "dressup/room/item_button.h"
#include "dressup/room/shop_dress_up_controller.h"
#include "dressup/wardrobe/equippable_item.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "shell/save/prefs.h"

#include <algorithm>

namespace wenla {

void ButtonsWardrobeManager::Describe(TypeTable<ButtonsWardrobeManager>& type) {
    using Self = ButtonsWardrobeManager;
    type.Required("scroll", &Self::scroll)
        .Required("panelShopItems", &Self::panelShopItems)
        .Required("panelWarobeItems", &Self::panelWarobeItems)
        .Required("buttonPefabShop", &Self::buttonPefabShop)
        .Required("buttonPefabItems", &Self::buttonPefabItems)
        .Required("loadingPlane", &Self::loadingPlane)
        .Operation("BackButton", &Self::BackButton);
}

Ref<ShopDressUpController> ButtonsWardrobeManager::ShopController() const {
    return panelShopItems->Get<ShopDressUpController>();
}

void ButtonsWardrobeManager::SetActiveWindow(bool flag) const {
    Owner().SetActive(flag);
    // The plane goes down whichever way the window is switched, so CreateButtons calls this before
    // it starts the routine that raises the plane.
    loadingPlane->SetActive(false);
}

void ButtonsWardrobeManager::CreateButtons(const Items& items) {
    SortButtons(items);
    SetActiveWindow(true);
    // Started on the room's runner, as the list itself may be switched off while the routine is
    // under way.
    GameDressUp::corRunner().StartRoutine(UpdateScrollButtons({*this, &ButtonsWardrobeManager::Fill}));
}

void ButtonsWardrobeManager::SortButtons(const Items& items) {
    shopGroupItems.clear();
    warobeGroupItems.clear();
    for (const Ref<EquippableItem>& item : items) {
        (Prefs::CheckLocking(*item) ? shopGroupItems : warobeGroupItems).push_back(item);
    }
    // Lowest hartsWeight first; items of equal weight keep the category's order.
    std::stable_sort(shopGroupItems.begin(), shopGroupItems.end(),
                     [](const auto& a, const auto& b) { return a->hartsWeight < b->hartsWeight; });
    // The one that was unlocked last is at the top, and so is the last of those that never were locked.
    std::stable_sort(warobeGroupItems.begin(), warobeGroupItems.end(), [](const auto& a, const auto& b) {
        return Prefs::GetItemNumberBuy(*a) < Prefs::GetItemNumberBuy(*b);
    });
    // Reversing the whole list also turns round the items with equal numbers: A, B and C with 0, 0
    // and 3 end up as C, B, A.
    std::reverse(warobeGroupItems.begin(), warobeGroupItems.end());
}

// The layout is off while the rows change. One frame passes before the change, with the plane
// already up, and one after it, before the layout comes back and the list is scrolled.
Routine ButtonsWardrobeManager::UpdateScrollButtons(Callback<> function) {
    loadingPlane->SetActive(true);
    scroll->SetEnabled(false);
    co_await NextFrame();
    function();
    co_await NextFrame();
    scroll->SetEnabled(true);
    loadingPlane->SetActive(false);
    ScrollToTop();
}

void ButtonsWardrobeManager::Fill() {
    // Every row is hidden first, so those the new category does not need stay hidden: with 12 shop
    // rows made and 8 locked items, the last 4 are left over.
    HideRows();
    buttonShopeindex_ = 0;
    buttonWarobeindex_ = 0;
    for (const Items* part : {&shopGroupItems, &warobeGroupItems}) {
        for (const Ref<EquippableItem>& item : *part) {
            CreateButton(*item);
        }
    }
}

Ref<SceneObject> ButtonsWardrobeManager::CreateButton(EquippableItem& item) {
    // Read afresh and not taken from the sorted lists, so an item that was unlocked a moment ago
    // gets a wardrobe row.
    const bool locked = Prefs::CheckLocking(item);
    Rows& pool = locked ? shopGroupButtons : warobeGroupButtons;
    int& next = locked ? buttonShopeindex_ : buttonWarobeindex_;
    if (!HasIndex(pool, next)) {
        // The new row's index is the old count: with 5 rows made, next becomes 5, the row lands at
        // 5, and next is left at 6.
        next = Count(pool);
        pool.emplace_back(locked ? World::Instantiate(*buttonPefabShop, panelShopItems)
                                 : World::Instantiate(*buttonPefabItems, panelWarobeItems));
    }
    ItemButton& row = *pool[next++];
    row.Activate(item);
    if (locked && item.openWithSaloon) {
        row.Owner().SetActive(false);
    }
    if (GameDressUp::Instance->showItemsWithNeedStyles) {
        row.CheckItemHaveQuestStyles();
    }
    return row.Owner();
}

void ButtonsWardrobeManager::BackButton() {
    // This also clears activeGroup, so no category counts as open once she is back at the list of
    // categories.
    GameDressUp::Instance->bGM->SetActiveWindow(true);
    SetActiveWindow(false);
    GameDressUp::Instance->MoveCameraToDefault();
    HideAllButtons();
}

void ButtonsWardrobeManager::HideAllButtons() {
    GameDressUp::Instance->colorPanel->HidePanel();
    GameDressUp::corRunner().StartRoutine(UpdateScrollButtons({*this, &ButtonsWardrobeManager::HideRows}));
}

void ButtonsWardrobeManager::HideRows() const {
    for (const Ref<ItemButton>& row : AllRows()) {
        row->Owner().SetActive(false);
    }
}

void ButtonsWardrobeManager::UnSelectAllButton() const {
    for (const Ref<ItemButton>& row : AllRows()) {
        row->Unselected();
    }
}

void ButtonsWardrobeManager::ChechSelectedAllButton() const {
    for (const Ref<ItemButton>& row : AllRows()) {
        // A hidden row may still hold an item of an earlier category.
        if (row->Owner().IsActive()) {
            row->CheckSelect();
        }
    }
}

ButtonsWardrobeManager::Rows ButtonsWardrobeManager::AllRows() const {
    Rows rows = warobeGroupButtons;
    rows.insert(rows.end(), shopGroupButtons.begin(), shopGroupButtons.end());
    return rows;
}

void ButtonsWardrobeManager::ScrollToTop() const {
    // The height must be up to date before the position is set, and 1 is the top.
    Layout::Rebuild(scroll->Owner());
    scroll->Owner().FindAbove<ScrollView>()->SetVerticalPosition(1);
}

void ButtonsWardrobeManager::RepalceButtonFromShopToWarobe(EquippableItem& item) {
    constexpr Vec2 kPunch = Vec2::All(0.1f);
    constexpr float kPunchSeconds = 2;
    const auto shopRow = std::find_if(shopGroupButtons.begin(), shopGroupButtons.end(),
                                      [&](const Ref<ItemButton>& row) { return row->myItem == &item; });
    // An item without a shop row changes nothing, neither the count nor its lock.
    if (shopRow == shopGroupButtons.end()) {
        return;
    }
    (*shopRow)->Owner().SetActive(false);
    shopGroupButtons.erase(shopRow);

    Prefs::SetCountBuyingItems(Prefs::CountBuyingItems() + 1);
    // The raised count becomes the item's number: with 4 unlocked before, this one gets 5 and
    // sorts above them next time. The lock must be off before CreateButton reads it.
    Prefs::SetItemLocking(item, false, Prefs::CountBuyingItems());
    SceneObject& row = *CreateButton(item);
    SiblingObjectsToUp(*panelWarobeItems, row, 0);
    ScrollToTop();
    Tweens::PunchScale(row, kPunch, kPunchSeconds);
}

void ButtonsWardrobeManager::SiblingObjectsToUp(const SceneObject& parent, SceneObject& obj, int pos) {
    if (obj.Parent() == &parent && obj.SiblingIndex() > pos) {
        obj.SetSiblingIndex(pos);
    }
}

} // namespace wenla
