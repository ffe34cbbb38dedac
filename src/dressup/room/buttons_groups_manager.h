/// The room's list of categories. It shows off, one by one, those that the story has opened.
#pragma once

#include "engine/scene/component.h"
#include "shell/save/game_type.h"

namespace wenla {

class ButtonGroup;
class EquippableItemGroup;
class EquippableItemGroupList;
class ScrollView;

class ButtonsGroupsManager final : public Component {
public:
    Ref<SceneObject> panelItems;
    Ref<ButtonGroup> buttonPefab;
    Ref<ScrollView> scroll;

    std::vector<Ref<ButtonGroup>> groupButtons;
    std::vector<Ref<ButtonGroup>> buttonsToUnlcok;
    /// The category whose items are shown, or none.
    Ref<EquippableItemGroup> activeGroup;

    /// The style markers are shown whenever this list is not.
    void SetActiveWindow(bool flag);
    void CreateButtons(const EquippableItemGroupList& groups, GameType gType);
    const std::vector<Ref<ButtonGroup>>& GetButtons() const { return groupButtons; }

    static void Describe(TypeTable<ButtonsGroupsManager>& type);

private:
    void UnlockNewButtons();
    Routine UnlockingButtons();
    Routine ScrollTo(ButtonGroup& button);
};

} // namespace wenla
