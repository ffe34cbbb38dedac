#include "dressup/room/buttons_groups_manager.h"

#include "dressup/quests/style_tracking_panel.h"
#include "dressup/room/button_group.h"
#include "dressup/room/game_dress_up.h"
#include "dressup/wardrobe/equippable_item_group.h"
#include "dressup/wardrobe/equippable_item_group_list.h"
#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_rect.h"
#include "shell/dev/debug_modules.h"
#include "shell/save/prefs.h"
#include "shell/sound/sfx.h"

namespace wenla {

void ButtonsGroupsManager::Describe(TypeTable<ButtonsGroupsManager>& type) {
    type.Required("panelItems", &ButtonsGroupsManager::panelItems)
        .Required("buttonPefab", &ButtonsGroupsManager::buttonPefab)
        .Required("scroll", &ButtonsGroupsManager::scroll)
        .State("activeGroup", &ButtonsGroupsManager::activeGroup);
}

void ButtonsGroupsManager::SetActiveWindow(bool flag) {
    Owner().SetActive(flag);
    GameDressUp::Instance->styleTrackPanel->Owner().SetActive(!flag);
    activeGroup = {};
}

void ButtonsGroupsManager::CreateButtons(const EquippableItemGroupList& groups, GameType gType) {
    for (const Ref<EquippableItemGroup>& group : groups.groups) {
        ButtonGroup& button = World::Instantiate(*buttonPefab, panelItems);
        button.Activate(*group, gType, &buttonsToUnlcok);
        button.Owner().SetActive(true);
        groupButtons.emplace_back(button);
    }
    UnlockNewButtons();
}

void ButtonsGroupsManager::UnlockNewButtons() {
    if (DebugModules::StoryModDebug()) {
        for (const Ref<ButtonGroup>& button : buttonsToUnlcok) {
            button->UnlockButton();
        }
    } else if (!buttonsToUnlcok.empty()) {
        // Not on this object: a cut scene may hide the list meanwhile, and the blocker would stay for good.
        GameDressUp::corRunner().StartRoutine(UnlockingButtons());
    }
}

Routine ButtonsGroupsManager::UnlockingButtons() {
    constexpr float kPauseSeconds = 0.4f;
    GameDressUp::Instance->SetBlockScreen(true);
    for (const Ref<ButtonGroup>& button : buttonsToUnlcok) {
        co_await ScrollTo(*button);
        Sfx::Play(SoundManager::SharedSounds::shine_1);
        button->UnlockButton();
        co_await Seconds(kPauseSeconds);
    }
    GameDressUp::Instance->SetBlockScreen(false);
    buttonsToUnlcok.clear();
}

// The button is brought to the middle of the view. Reckoning the place by the list's depth in thousands of
// units and the button's share of the rows, as some lists are laid out, sends the top rows of ours out of
// sight at the bottom.
Routine ButtonsGroupsManager::ScrollTo(ButtonGroup& button) {
    constexpr float kScrollSeconds = 0.4f;
    constexpr float kNearEnough = 0.01f;
    Layout::Rebuild(Owner());
    const Rect list = scroll->content->Area();
    const float halfView = scroll->Viewport().Height() / 2;
    if (list.Height() <= 2 * halfView) {
        co_return;
    }
    const float start = scroll->VerticalPosition();
    const float target =
        InverseLerp(list.min.y + halfView, list.max.y - halfView, button.Owner().LocalPosition().y);
    if (Abs(start - target) < kNearEnough) {
        co_return;
    }
    for (float progress = 0; progress < 1; progress += Time::Delta() / kScrollSeconds) {
        scroll->SetVerticalPosition(start + (target - start) * progress);
        Layout::Rebuild(scroll->Owner());
        co_await NextFrame();
    }
}

} // namespace wenla
