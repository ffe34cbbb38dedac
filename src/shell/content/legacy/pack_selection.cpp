/*
 * Lets a loaded pack be chosen and puts its item groups where the rest of the scene can read them.
 * A click goes from the item through OnItemClick, which stops packs without a bundle, to
 * SwitchToPack, which writes to the shared InfoAboutAllPacks. The chooser's own layout is limited
 * to its visibility and left edge.
 */
#include "shell/content/legacy/pack_selection.h"

#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"
#include "shell/content/legacy/info_about_all_packs.h"

namespace wenla {

void PackSelection::Describe(TypeTable<PackSelection>& type) {
    type.Required("scroll", &PackSelection::scroll)
        .Field("posXShortMode", &PackSelection::posXShortMode)
        .Operation("SetShortMode", &PackSelection::SetShortMode)
        .Operation("SetActive", &PackSelection::SetActive);
}

void PackSelection::SetLeft(UiRect& rect, float left) {
    // Only x changes: with the default short position, an offset of (0, 20) becomes (112, 20), and
    // (0, 20) again in full mode.
    rect.SetOffsetMin(rect.OffsetMin().WithX(left));
}

void PackSelection::SetActive(bool active) const {
    scroll->Owner().SetActive(active);
}

void PackSelection::OnItemClick(const PackSelectionItem& item) {
    if (!item.packInfo || item.packInfo->assetBundle) {
        SwitchToPack(item.packInfo);
    }
}

void PackSelection::SwitchToPack(const Ref<PackInfo>& pack) {
    if (!pack) {
        return;
    }
    const Ref<InfoAboutAllPacks> info = InfoAboutAllPacks::Inst();
    for (const Ref<GamePack>& candidate : info->packs) {
        // The first entry with this pack wins. If none has it, the groups chosen before stay in
        // place.
        if (candidate->packInfo == pack) {
            // The list is replaced, not extended, so the former pack's groups are gone from it.
            info->itemGroups = candidate->itemGroups;
            return;
        }
    }
}

void PackSelectionItem::Describe(TypeTable<PackSelectionItem>& type) {
    type.Field("txtName", &PackSelectionItem::txtName)
        .Field("btnImage", &PackSelectionItem::btnImage)
        .Field("packInfo", &PackSelectionItem::packInfo)
        .Operation("OnClick", &PackSelectionItem::OnClick);
}

std::string PackSelectionItem::DispName() const {
    return txtName->Text();
}

Ref<Sprite> PackSelectionItem::DispSprite() const {
    return btnImage->sprite;
}

void PackSelectionItem::SetDispName(const std::string& name) const {
    txtName->SetText(name);
}

void PackSelectionItem::SetDispSprite(Ref<Sprite> sprite) const {
    btnImage->sprite = std::move(sprite);
}

void PackSelectionItem::OnDestroyed() {
    // Otherwise the pack could keep a destroyed item among its listeners.
    if (packInfo) {
        packInfo->RemoveListener(this);
    }
}

} // namespace wenla
