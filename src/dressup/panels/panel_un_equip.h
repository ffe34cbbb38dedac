/// Shows a worn item, and asks whether to take it off.
#pragma once

#include "dressup/room/item_icon.h"
#include "engine/localization/term.h"
#include "shell/windows/windows_manager.h"

namespace wenla {

class ConverterItemsToImage;
class PanelStyleShow;
class UiText;
class UiTexture;

class PanelUnEquip final : public WindowsManager {
public:
    Ref<UiText> title;
    Term unequipText;
    /// The title for an item that must stay on and is in no category.
    std::string infoText;
    /// For the item's icon, and for a snapshot of one that has none.
    Ref<UiImage> img;
    Ref<UiTexture> imgRaw;
    std::vector<Ref<SceneObject>> harts;
    Ref<PanelStyleShow> panelStyleShow;
    Ref<SceneObject> buttonsDeafult;
    Ref<SceneObject> buttonsJustInfo;
    Ref<ConverterItemsToImage> converterItemsToImage;

    bool isOpen = false;
    /// A worn copy, or its template.
    Ref<EquippableItem> unequipItem;
    bool removable = false;

    void Initiate(EquippableItem& item);
    void OnUnequipItemA();
    void PressButtonClose();
    std::string GetNameGroup(const EquippableItem& item) const;
    void ChooseButtonGroup(bool canRemove) const;

    static void Describe(TypeTable<PanelUnEquip>& type);

private:
    void OnDisabled() override { icon_.Release(); }

    ItemIcon icon_;
};

} // namespace wenla
