/*
 * Leads the player through a recipe, step by step, over a dish. StartPart unlocks a step's tools
 * and listens for their drags, CheckPosition turns drags over the dish into progress, and a
 * finished part runs CompletePart, whose dish animation ends by raising currentItem and starting
 * the next step. The mix step has no such drag work and waits for a press on the dish. Past the
 * last step the task is ended and the panel closes. RecipeMaskPanel1 replaces the press handling
 * and ends the task straight after its mix animation.
 */
#include "minigames/tasks/recipe/recipe_mask_panel.h"

#include "engine/animation/animator_playback.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "minigames/frame/cures/wait_task_with_parts.h"
#include "minigames/frame/hints/hint_provider.h"
#include "minigames/frame/hints/hintable_scene_object.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tools/game_item_on_scroll.h"
#include "minigames/frame/tray/frame_scroll_items.h"
#include "minigames/tasks/task_helpers.h"
#include "minigames/tasks/task_rules.h"
#include "shell/fx/animation_call_back_handler.h"

namespace wenla {

namespace {

constexpr const char* kIsOpen = "IsOpen";
constexpr const char* kNextState = "NextState";
constexpr const char* kMix = "Mix";
// The enum's value doubles as an index into recipeParts and taskParts, so the steps must be listed
// in the enum's order.
constexpr int kMixStep = static_cast<int>(recipePartNmae::mix);

} // namespace

void RecipePart::Describe(TypeTable<RecipePart>& type) {
    type.Required("partNmae", &RecipePart::partNmae)
        .Field("gameItems", &RecipePart::gameItems)
        .Field("animTrigger", &RecipePart::animTrigger)
        .Field("OnPartStart", &RecipePart::OnPartStart)
        .Field("OnPartEnd", &RecipePart::OnPartEnd);
}

void RecipeMaskPanel::Describe(TypeTable<RecipeMaskPanel>& type) {
    using Self = RecipeMaskPanel;
    type.Field("recipeParts", &Self::recipeParts)
        .Required("myCure", &Self::myCure)
        .Required("dishAnimator", &Self::dishAnimator)
        .Field("closeButton", &Self::closeButton)
        .Field("mixIsLast", &Self::mixIsLast)
        .Field("timeEnd", &Self::timeEnd)
        .State("currentItem", &Self::currentItem)
        .Operation("Close", &Self::Close)
        .Operation("CheckPosition", &Self::CheckPosition);
}

void RecipeMaskPanel::Validate(ContentCheck& check) const {
    const Ref<Animator> panelAnimator = Get<Animator>();
    if (check.Expect(panelAnimator && Get<AnimationCallBackHandler>(),
                     "needs an Animator and an AnimationCallBackHandler")) {
        panelAnimator->ExpectParameters(check, {kIsOpen});
    }
    check.Expect(static_cast<bool>(dishAnimator->Get<AnimationCallBackHandler>()),
                 "the dish needs an AnimationCallBackHandler");
    ExpectArea(*myCure, check);
    for (int index = 0; index < Count(recipeParts); ++index) {
        const RecipePart& step = recipeParts[index];
        check.Expect(static_cast<int>(step.partNmae) == index, "the step {} is out of its place",
                     step.partNmae);
        // The mix step is done by pressing the dish, so it needs neither a tool nor a task part.
        if (index != kMixStep) {
            check.Expect(!step.gameItems.empty(), "the step {} has no tool", step.partNmae);
            check.Expect(HasIndex(myCure->taskParts, index) && myCure->taskParts[index].partCount > 0,
                         "myCure has no task part for the step {}", step.partNmae);
            dishAnimator->ExpectParameters(check, {step.animTrigger});
        }
    }
}

// Counterpart of Close: it freezes the scroll under the same key, this, and brings back the hint
// that Close put aside.
void RecipeMaskPanel::OnEnabled() {
    Get<Animator>()->SetBool(kIsOpen, true);
    MiniGamesWithTable::inst()->frameScrollItems->FreezeScroll(true, this);
    if (HintProvider::Instance) {
        HintProvider::Instance->RegisterHint(lastHint_);
    }
}

void RecipeMaskPanel::OnStart() {
    // Comes before the forced start, so that the first step's handlers are in place when the task
    // begins.
    StartPart(currentItem);
    myCure->InitTaskParts();
    MiniGamesWithTable::inst()->ForceStartCure(*myCure);
}

void RecipeMaskPanel::StartPart(int index) {
    if (index >= Count(recipeParts)) {
        RecipeFinish();
        return;
    }
    const RecipePart& step = recipeParts[index];
    step.OnPartStart.Raise();
    for (const Ref<GameItemOnScroll>& tool : step.gameItems) {
        // The handler stays on the tool after its step, so it carries its own index. A tool used
        // in steps 0 and 2 calls CheckPosition with both, and only the one equal to currentItem
        // counts.
        tool->onDragEvent.Add(*this, [this, index] { CheckPosition(index); });
        tool->locked = false;
    }
    needFingerPress_ = index == kMixStep;
    // The mix step may have no task part; its end then comes from OnUpdate and MixPart.
    if (HasIndex(myCure->taskParts, index)) {
        myCure->taskParts[index].OnPartComplete.Add(*this, [this, index] { CompletePart(index); });
    }
}

void RecipeMaskPanel::CheckPosition(int numberItem) {
    if (numberItem == currentItem && myCure->IsActionPointerUnderMe()) {
        // Progress counts drag events, not seconds: each one over the dish adds 1 to the step's
        // part.
        myCure->Promote(numberItem, 1);
    }
}

void RecipeMaskPanel::AllowClosing(bool allowed) const {
    if (closeButton) {
        closeButton->SetInteractable(allowed);
    }
}

void RecipeMaskPanel::AnimateDish(const std::string& trigger, Callback<> then) const {
    dishAnimator->SetTrigger(trigger);
    // The callback is armed under the trigger's own name, so the dish's animation has to report
    // that same name for the recipe to go on.
    dishAnimator->Get<AnimationCallBackHandler>()->SetNextActionCallBack(trigger, std::move(then));
}

void RecipeMaskPanel::HintAtDish() const {
    if (HintProvider::Instance) {
        HintProvider::Instance->RegisterHint(dishAnimator->Get<HintableSceneObject>());
    }
}

// Shared by both panels. Closing is barred and the tool hidden until the dish's animation reports
// its end, so the steps can't be left half done.
void RecipeMaskPanel::AddIngredient(const std::string& trigger, Callback<> then) {
    AllowClosing(false);
    const Ref<GameItemOnScroll> tool = MiniGamesWithTable::inst()->GetActiveGIOnS();
    if (tool) {
        tool->HideItemInGame(true);
    }
    // Holds on to the tool hidden above, so that the same one is shown again even if another is
    // active by then.
    const auto added = [this, tool, then] {
        // Raised before then runs, because CompletePart's callback reads it to choose the next
        // step. Until this moment drags still count for the old one.
        ++currentItem;
        if (tool) {
            tool->HideItemInGame(false);
        }
        AllowClosing(true);
        then();
    };
    AnimateDish(trigger, {*this, added});
}

void RecipeMaskPanel::CompletePart(int index) {
    const RecipePart& step = recipeParts.at(index);
    HintProvider::DropHint();
    step.OnPartEnd.Raise();
    for (const Ref<GameItemOnScroll>& tool : step.gameItems) {
        tool->locked = false;
    }
    AddIngredient(step.animTrigger, [this, index] {
        // Already the new index: after step 1 this starts step 2, or finishes the recipe if there
        // is none.
        StartPart(currentItem);
        if (index == kMixStep) {
            HintAtDish();
        }
    });
}

bool RecipeMaskPanel::IsDishPressed() const {
    return IsPressOn(*myCure->myCollider);
}

void RecipeMaskPanel::OnUpdate() {
    if (needFingerPress_ && IsDishPressed()) {
        // Cleared first, so a finger that stays down doesn't start the mix again in the next
        // frame.
        needFingerPress_ = false;
        MixPart(recipeParts.at(currentItem));
    }
}

void RecipeMaskPanel::MixPart(const RecipePart& step) {
    step.OnPartEnd.Raise();
    HintProvider::DropHint();
    // Raises currentItem itself, as this path doesn't go through AddIngredient.
    AnimateDish(step.animTrigger, {*this, [this] { StartPart(++currentItem); }});
}

void RecipeMaskPanel::RecipeFinish() {
    AllowClosing(false);
    if (mixIsLast) {
        EndAndClose();
    }
    AnimateDish(kNextState, {});
    // Drops a wait that is still running, so that only the latest one can end the task.
    cor_.Stop();
    cor_ = StartRoutine(EndLater());
}

Routine RecipeMaskPanel::EndLater() {
    // A fixed wait, since the dish's last animation was given an empty callback.
    co_await Seconds(timeEnd);
    EndAndClose();
}

void RecipeMaskPanel::EndAndClose() {
    myCure->EndTask();
    Close();
}

void RecipeMaskPanel::Close() {
    Get<Animator>()->SetBool(kIsOpen, false);
    // The object stays active until its closing animation reports "Close"; switched off at once,
    // it couldn't play it.
    Get<AnimationCallBackHandler>()->SetNextActionCallBack("Close",
                                                           {*this, [this] { Owner().SetActive(false); }});
    MiniGamesWithTable::inst()->frameScrollItems->FreezeScroll(false, this);
    if (HintProvider::Instance) {
        // Must be read before UnregisterHint, so that OnEnabled can register it again when the
        // panel is next shown.
        lastHint_ = HintProvider::Instance->activeCall;
        HintProvider::Instance->UnregisterHint();
    }
}

void RecipeMaskPanel1::Describe(TypeTable<RecipeMaskPanel1>& type) {
    // Both operation names lead to the same method, so content may bind either.
    type.Base<RecipeMaskPanel>()
        .Operation("OnPartComplete", &RecipeMaskPanel1::OnPartComplete)
        .Operation("CompletePart", &RecipeMaskPanel1::OnPartComplete);
}

void RecipeMaskPanel1::Validate(ContentCheck& check) const {
    RecipeMaskPanel::Validate(check);
    // The base check passes over the mix step's trigger, but here LastPart sets this one.
    dishAnimator->ExpectParameters(check, {kMix});
}

// Doesn't call the base's OnUpdate, so needFingerPress_ and MixPart play no part here; the step
// number and mixed_ decide instead.
void RecipeMaskPanel1::OnUpdate() {
    if (currentItem == kMixStep && !mixed_ && IsDishPressed()) {
        LastPart();
    }
}

// Only once: arming the dish again in mid-animation would make it miss that animation's end.
void RecipeMaskPanel1::LastPart() {
    mixed_ = true;
    HintProvider::DropHint();
    // Not allowed again afterwards, because the end of this animation closes the panel anyway.
    AllowClosing(false);
    AnimateDish(kMix, {*this, [this] { EndAndClose(); }});
}

// Uses the same dish trigger for every ingredient, not the step's animTrigger, and starts no next
// part: AddIngredient's raise of currentItem is the whole advance.
void RecipeMaskPanel1::OnPartComplete(int partNumber) {
    HintProvider::DropHint();
    if (const Ref<GameItemOnScroll> tool = MiniGamesWithTable::inst()->GetActiveGIOnS()) {
        // Locked before AddIngredient hides it, so the tool comes back into view but stays locked.
        tool->locked = true;
    }
    AddIngredient(kNextState, [this, partNumber] {
        // The part just before the mix was the last ingredient, so the hint now points at the dish
        // to be pressed.
        if (partNumber == kMixStep - 1) {
            HintAtDish();
        }
    });
}

} // namespace wenla
