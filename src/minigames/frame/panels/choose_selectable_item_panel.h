/// Lets the player try variants on the client, and ends the stage when she says OK.
#pragma once

#include "dressup/choices/available_slots.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "minigames/frame/panels/choose_panel_item_info.h"
#include "minigames/tasks/selection/put_with_choose_slot.h"

namespace wenla {

using StoryDoll::AvailableSlots;

class Animator;
class Button;
class ScrollWithArrows;
class SelectionPanelButton;

class ChooseSelectableItemPanel : public Component {
public:
    Ref<SceneObject> buttonContainer;
    /// Without one, `buttons` are used as they are.
    Ref<SelectionPanelButton> btnTemplate;
    std::vector<Ref<SelectionPanelButton>> buttons;
    /// Made from `sprites` and `objectsToChoose` when empty.
    std::vector<ChoosePanelItemInfo> panelItemInfos;
    std::vector<Ref<Sprite>> sprites;
    std::vector<Ref<SelectableItem>> objectsToChoose;
    /// The story remembers the button's number in `slotName`, and no object is shown.
    bool justNumber = false;
    AvailableSlots slotName{};
    PutWithChooseSlot putWithChooseId{};
    /// Its own when not set.
    Ref<Animator> animator;
    Ref<Button> okButton;
    Event<> onSelectItem;
    Event<> OnWindowClosed;

    /// -1 until the first choice.
    int selected = -1;

    void SelectSceneObject(int number);
    /// Acts once for each opening.
    void OkButton();
    void OpenPanel();
    void ClosePanel();

    void OnLoaded() override;
    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<ChooseSelectableItemPanel>& type);

protected:
    void OnStart() override;

private:
    void OnEnabled() override { confirmed_ = false; }
    void MakeEntries();
    void MakeButtons();
    void SetButtonsUsable(bool usable) const;
    void ShowOnClient(int previous) const;
    void DisablePanel();

    TaskHandle closing_;
    bool confirmed_ = false;
};

/// For more variants than fit: it opens with a push, to show that the list moves.
class ChooseSelectableItemPanelWithScrollBar final : public ChooseSelectableItemPanel {
public:
    Ref<ScrollWithArrows> scroll;
    float velocityPowerX = 500;

    static void Describe(TypeTable<ChooseSelectableItemPanelWithScrollBar>& type);

private:
    void OnStart() override;
    void ShowChoose();
};

} // namespace wenla
