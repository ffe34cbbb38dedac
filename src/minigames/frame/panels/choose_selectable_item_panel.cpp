/*
 * Runs a panel on which each button picks a variant that takes effect at once. OnStart makes the
 * buttons from entries if there is a template, then binds each to SelectSceneObject with its place
 * in the list. That number indexes buttons and panelItemInfos alike, so the two must keep the same
 * order. A pick reveals the OK button and goes either to the story as a number or to the client as
 * an object. ClosePanel starts the closing animation, and DisablePanel completes it later.
 */
#include "minigames/frame/panels/choose_selectable_item_panel.h"

#include "dressup/choices/selectable_item.h"
#include "dressup/choices/story_mod_selector.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_emitter.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tray/scroll_with_arrows.h"
#include "minigames/tasks/selection/selection_panel_button.h"
#include "shell/sound/sfx.h"

#include <algorithm>

namespace wenla {

using StoryDoll::StoryModSelector;

namespace {

// The panel stays active this long after ClosePanel, which leaves the animation time to play; a
// longer closing animation would be cut off.
constexpr float kCloseSeconds = 1;
constexpr float kPushDelaySeconds = 0.4f;

// Finds an operation bound to the button by its name, so the text passed in must match the one
// given to Operation in Describe.
bool Calls(const Button& button, std::string_view operation) {
    const std::vector<BoundCall>& calls = button.onClick.BoundCalls();
    return std::any_of(calls.begin(), calls.end(),
                       [&](const BoundCall& call) { return call.operation->name == operation; });
}

} // namespace

void ChooseSelectableItemPanel::Describe(TypeTable<ChooseSelectableItemPanel>& type) {
    using Self = ChooseSelectableItemPanel;
    type.Field("buttonContainer", &Self::buttonContainer)
        .Field("btnTemplate", &Self::btnTemplate)
        .Field("buttons", &Self::buttons)
        .Field("panelItemInfos", &Self::panelItemInfos)
        .Field("sprites", &Self::sprites)
        .Field("objectsToChoose", &Self::objectsToChoose)
        .Field("justNumber", &Self::justNumber)
        .Required("slotName", &Self::slotName)
        .Field("putWithChooseId", &Self::putWithChooseId)
        .Field("animator", &Self::animator)
        .Required("okButton", &Self::okButton)
        .Field("onSelectItem", &Self::onSelectItem)
        .Field("OnWindowClosed", &Self::OnWindowClosed)
        .State("selected", &Self::selected)
        .Operation("SelectSceneObject", &Self::SelectSceneObject)
        .Operation("OkButton", &Self::OkButton)
        .Operation("OpenPanel", &Self::OpenPanel)
        .Operation("ClosePanel", &Self::ClosePanel);
}

void ChooseSelectableItemPanel::OnLoaded() {
    if (!animator) {
        animator = Get<Animator>();
    }
}

void ChooseSelectableItemPanel::Validate(ContentCheck& check) const {
    if (check.Expect(static_cast<bool>(animator), "a choice panel needs an Animator")) {
        animator->ExpectParameters(check, {"IsOpen"});
    }
    // With a template the buttons are made at start and only need a parent; without one there must
    // already be some.
    check.Expect(btnTemplate ? static_cast<bool>(buttonContainer) : !buttons.empty(),
                 "a choice panel needs buttons, or a btnTemplate and a buttonContainer");
    check.Expect(objectsToChoose.empty() || objectsToChoose.size() == sprites.size(),
                 "{} objectsToChoose for {} sprites", Count(objectsToChoose), Count(sprites));
    // OkButton ends the cure part but leaves the panel open, so closing has to be bound beside it.
    check.Expect(!Calls(*okButton, "OkButton") || Calls(*okButton, "ClosePanel"),
                 "the OK button must call ClosePanel too");
}

void ChooseSelectableItemPanel::OnStart() {
    // Must come before the loop below, which binds whatever buttons holds by then.
    if (btnTemplate) {
        MakeButtons();
    }
    for (int number = 0; number < Count(buttons); ++number) {
        SceneObject& button = buttons[number]->Owner();
        // Makes the order among siblings follow the list, so button 0 comes first.
        button.SetSiblingIndex(number);
        button.FindBelow<Button>(Search::IncludeInactive)->onClick.Add(*this, [this, number] {
            SelectSceneObject(number);
        });
    }
}

void ChooseSelectableItemPanel::MakeEntries() {
    for (int index = 0; index < Count(sprites); ++index) {
        // An entry gets no object when only numbers count or the list is too short. Its name then
        // ends in the index instead of the item's id: the fourth sprite gives 3.
        const Ref<SelectableItem> item =
            !justNumber && HasIndex(objectsToChoose, index) ? objectsToChoose[index] : nullptr;
        panelItemInfos.push_back(
            {Format("storyItem_{}_{}", EnumName(slotName), item ? item->id : index), sprites[index], item});
    }
}

void ChooseSelectableItemPanel::MakeButtons() {
    for (const Ref<Button>& old : buttonContainer->FindAllBelow<Button>(Search::IncludeInactive)) {
        old->Owner().Destroy();
    }
    if (panelItemInfos.empty()) {
        MakeEntries();
    }
    // Moves unlocked entries to the front and keeps the order within both groups: with A and C
    // locked, A B C D becomes B D A C. Button numbers count places in this new order. The
    // predicate takes a copy because CheckLock can write to the entry, and a predicate must not
    // change the elements it tests.
    std::stable_partition(panelItemInfos.begin(), panelItemInfos.end(),
                          [](ChoosePanelItemInfo entry) { return !entry.CheckLock(); });
    buttons.clear();
    for (const ChoosePanelItemInfo& entry : panelItemInfos) {
        SelectionPanelButton& button = World::Instantiate(*btnTemplate, buttonContainer);
        button.InitButton(entry);
        buttons.emplace_back(button);
    }
}

void ChooseSelectableItemPanel::SelectSceneObject(int number) {
    MiniGamesWithTable::inst()->SetItem(putWithChooseId, std::to_string(number));
    onSelectItem.Raise();
    // On the first pick previous is the new number itself. A first press on 2 turns frame 2 off
    // and then on, so the order of the two frame calls below matters; the same holds when a button
    // is pressed twice.
    const int previous = selected < 0 ? number : selected;
    selected = number;
    okButton->Owner().SetActive(true);
    buttons.at(previous)->ActivateFrameSelection(false);
    buttons.at(number)->ActivateFrameSelection(true);
    if (!justNumber) {
        ShowOnClient(previous);
    } else if (StoryModSelector::instance) {
        StoryModSelector::instance->SetSlot(slotName, number);
    }
}

void ChooseSelectableItemPanel::ShowOnClient(int previous) const {
    const auto itemOf = [this](int number) {
        // Ready-made buttons may have no entries behind them; such a number yields no item, and
        // nothing is shown or hidden for it.
        return HasIndex(panelItemInfos, number) ? panelItemInfos[number].itemOnScene : nullptr;
    };
    // Relies on selected already holding the new number. Hiding comes first, so that picking the
    // same item again leaves it visible.
    if (const Ref<SelectableItem> old = itemOf(previous)) {
        old->Owner().SetActive(false);
    }
    if (const Ref<SelectableItem> item = itemOf(selected)) {
        if (StoryModSelector::instance) {
            StoryModSelector::instance->SetSlot(item->slotType, *item);
        }
        item->Owner().SetActive(true);
        Sfx::Play(item->soundAfterSelected, true);
    }
}

void ChooseSelectableItemPanel::OkButton() {
    // exchange returns the old value while setting the new one, so a second press finds true and
    // EndCurePart is not called twice.
    if (!std::exchange(confirmed_, true)) {
        MiniGamesWithTable::inst()->EndCurePart();
    }
}

void ChooseSelectableItemPanel::OpenPanel() {
    // A panel reopened within the closing second would otherwise be switched off by the
    // DisablePanel still waiting. In that case the object was never inactive, so confirmed_ has to
    // be cleared here and not just in OnEnabled.
    closing_.Stop();
    confirmed_ = false;
    Owner().SetActive(true);
    animator->SetBool("IsOpen", true);
    SetButtonsUsable(true);
}

void ChooseSelectableItemPanel::ClosePanel() {
    animator->SetBool("IsOpen", false);
    okButton->Owner().SetActive(false);
    SetButtonsUsable(false);
    // A repeated call while closing keeps the first timer, so DisablePanel is neither delayed nor
    // run twice.
    if (!closing_.IsRunning()) {
        closing_ = CallAfter(kCloseSeconds, {*this, &ChooseSelectableItemPanel::DisablePanel});
    }
}

void ChooseSelectableItemPanel::SetButtonsUsable(bool usable) const {
    for (const Ref<SelectionPanelButton>& button : buttons) {
        button->Owner().FindBelow<Button>(Search::IncludeInactive)->interactable = usable;
    }
}

void ChooseSelectableItemPanel::DisablePanel() {
    // Listeners of OnWindowClosed find the panel already inactive.
    Owner().SetActive(false);
    OnWindowClosed.Raise();
}

void ChooseSelectableItemPanelWithScrollBar::Describe(
    TypeTable<ChooseSelectableItemPanelWithScrollBar>& type) {
    using Self = ChooseSelectableItemPanelWithScrollBar;
    type.Base<ChooseSelectableItemPanel>()
        .Required("scroll", &Self::scroll)
        .Field("velocityPowerX", &Self::velocityPowerX);
}

void ChooseSelectableItemPanelWithScrollBar::OnStart() {
    // The base creates the buttons, so it has to run before the layout is rebuilt and before they
    // are counted for the scroll. The list is then centred, and the push follows after a short
    // delay.
    ChooseSelectableItemPanel::OnStart();
    Layout::Rebuild(Owner());
    scroll->ResetContent(Count(buttons));
    scroll->scroll->SetNormalizedPosition(Vec2::All(0.5f));
    CallAfter(kPushDelaySeconds, {*this, &ChooseSelectableItemPanelWithScrollBar::ShowChoose});
}

void ChooseSelectableItemPanelWithScrollBar::ShowChoose() {
    // Adds to the present velocity, so a movement already under way is changed and not replaced.
    scroll->scroll->velocity.x += velocityPowerX;
}

} // namespace wenla
