/*
 * Fills the window for one worn item and carries out the player's answer. Initiate stores the item
 * and whether it can come off, and `removable` then decides the title, the button group and
 * whether OnUnequipItemA touches the doll. The window opens at once for an item with its own icon,
 * and otherwise when the converter delivers a snapshot. Both operations end in PressButtonClose,
 * where `isOpen` is cleared.
 */
#include "dressup/panels/panel_un_equip.h"

#include "dressup/doll/doll.h"
#include "dressup/doll/doll_undo_redo.h"
#include "dressup/panels/converter_items_to_image.h"
#include "dressup/quests/panel_style_show.h"
#include "dressup/room/game_dress_up.h"
#include "dressup/room/group_icon_getter.h"
#include "dressup/wardrobe/equippable_item.h"
#include "engine/render/texture.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/graphics/ui_texture.h"

namespace wenla {

void PanelUnEquip::Describe(TypeTable<PanelUnEquip>& type) {
    type.Base<WindowsManager>()
        .Required("title", &PanelUnEquip::title)
        .Required("unequipText", &PanelUnEquip::unequipText)
        .Field("infoText", &PanelUnEquip::infoText)
        .Required("img", &PanelUnEquip::img)
        .Required("imgRaw", &PanelUnEquip::imgRaw)
        .Field("harts", &PanelUnEquip::harts)
        .Required("panelStyleShow", &PanelUnEquip::panelStyleShow)
        .Required("buttonsDeafult", &PanelUnEquip::buttonsDeafult)
        .Required("buttonsJustInfo", &PanelUnEquip::buttonsJustInfo)
        .Required("converterItemsToImage", &PanelUnEquip::converterItemsToImage)
        .State("isOpen", &PanelUnEquip::isOpen)
        .Operation("OnUnequipItemA", &PanelUnEquip::OnUnequipItemA)
        .Operation("PressButtonClose", &PanelUnEquip::PressButtonClose);
}

void PanelUnEquip::Initiate(EquippableItem& item) {
    isOpen = true;
    unequipItem = item;
    removable = GameDressUp::Instance->DollInGame()->CheckItemCanUnequip(item);
    icon_.Show(item, *img);
    img->Owner().SetLocalScale(item.iconLocalScale);
    panelStyleShow->ActivatePanel(item.styleSlots);
    item.ShowHearts(harts);
    title->SetText(removable ? unequipText.Text() : GetNameGroup(item));
    ChooseButtonGroup(removable);

    // One of the two images is on at a time, so a picture left in the other from an earlier item
    // stays hidden.
    img->Owner().SetActive(item.useCustomIcon);
    imgRaw->Owner().SetActive(!item.useCustomIcon);
    if (item.useCustomIcon) {
        Show();
        return;
    }
    // The texture is set before Show, so the window does not open on the snapshot of an earlier
    // item.
    const auto showPicture = [this](Ref<Texture> picture) {
        imgRaw->texture = std::move(picture);
        Show();
    };
    converterItemsToImage->GetPictureItem(item, {*this, showPicture});
}

void PanelUnEquip::OnUnequipItemA() {
    // It can still be pressed while it shrinks away.
    if (!isOpen) {
        return;
    }
    // An item that must stay on skips this block, and the press just closes the window. The new
    // undo action begins before the removal, so that the removal falls into it.
    if (removable && unequipItem) {
        DollUndoRedo::Inst().BeginNewAction();
        GameDressUp::Instance->DollInGame()->UnequipDisplayedItem(unequipItem);
    }
    PressButtonClose();
}

void PanelUnEquip::PressButtonClose() {
    // Reads and clears the flag in one step, so a second press finds false and does not call Hide
    // again.
    if (std::exchange(isOpen, false)) {
        Hide();
    }
}

std::string PanelUnEquip::GetNameGroup(const EquippableItem& item) const {
    const GroupGetter* category = GameDressUp::Instance->groupIconGetter->GetGroupInfoFromItem(item);
    return category ? category->name.Text() : infoText;
}

void PanelUnEquip::ChooseButtonGroup(bool canRemove) const {
    buttonsDeafult->SetActive(canRemove);
    buttonsJustInfo->SetActive(!canRemove);
}

} // namespace wenla
