/// One button of a choice panel.
#pragma once

#include "engine/content/load_handle.h"
#include "engine/scene/component.h"
#include "minigames/frame/panels/choose_panel_item_info.h"

namespace wenla {

class UiImage;

class SelectionPanelButton final : public Component {
public:
    Ref<UiImage> icon;
    Ref<UiImage> selectedFrameImage;
    /// With a `LockButton`, and a button on or below it.
    Ref<SceneObject> lockObject;

    bool locked = false;
    ChoosePanelItemInfo itemInfo;

    void InitButton(const ChoosePanelItemInfo& item);
    void ActivateFrameSelection(bool activate);
    void BtnLockAction();

    static void Describe(TypeTable<SelectionPanelButton>& type);

private:
    void OnWake() override { ActivateFrameSelection(false); }
    void OnDestroyed() override { iconLoad_.Release(); }
    bool LoadIcon(EquippableItem& item);
    void Unlock();

    LoadHandle iconLoad_;
};

} // namespace wenla
