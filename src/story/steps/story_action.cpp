/*
 * Carries one story step from the player's arrival to its stored effects. Activate arms the step,
 * CheckAction compares an offered place with location and fires at most once per arming, and
 * OnConditionComplete either starts the cut scene or moves the story on. The effects come later,
 * through CompleteAction, and the item, group and outfit changes go into Prefs. ResetAction takes
 * back the openings of places and groups.
 */
#include "story/steps/story_action.h"

#include "dressup/doll/doll_data.h"
#include "dressup/wardrobe/equippable_item.h"
#include "dressup/wardrobe/equippable_item_group.h"
#include "engine/core/log.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "shell/save/prefs.h"
#include "story/engine/location.h"
#include "story/engine/story_mod_controller.h"

namespace wenla {

namespace {

// Items without openWithSaloon keep whatever lock is stored for them, both on opening and on
// reset.
void SetSalonItemsLocked(const EquippableItemGroup& group, bool locked) {
    for (const Ref<EquippableItem>& item : group.items) {
        if (item->openWithSaloon) {
            Prefs::SetItemLocking(*item, locked);
        }
    }
}

} // namespace

void StoryAction::Describe(TypeTable<StoryAction>& type) {
    type.Field("actionType", &StoryAction::actionType)
        .Required("location", &StoryAction::location)
        .Field("forcingLocation", &StoryAction::forcingLocation)
        .Field("openingLocation", &StoryAction::openingLocation)
        .Field("keepOpenOnReset", &StoryAction::keepOpenOnReset)
        .Field("forceToCompetition", &StoryAction::forceToCompetition)
        .Field("itemsToRemove", &StoryAction::itemsToRemove)
        .Field("itemsToEquip", &StoryAction::itemsToEquip)
        .Field("myCutScene", &StoryAction::myCutScene)
        .Field("groupsToUnlock", &StoryAction::groupsToUnlock)
        .Field("itemsToUnlock", &StoryAction::itemsToUnlock)
        .Field("onComplete", &StoryAction::onComplete)
        .State("ready", &StoryAction::ready);
}

void StoryAction::Validate(ContentCheck& check) const {
    check.Expect(actionType != StoryActionType::cutSceneAction || HasCutScene(),
                 "a cutSceneAction needs myCutScene");
}

StoryModController& StoryAction::Story() {
    return *StoryModController::Instance;
}

ProgressData& StoryAction::Progress() {
    return Story().CurrentProgressData;
}

void StoryAction::Activate() {
    ready = true;
    // Written on every activation, so a step without the flag also clears what an earlier step
    // left.
    Story().modelShowTime = forceToCompetition;
}

bool StoryAction::IsConditionMet(const Ref<Location>& loc) const {
    return location == loc;
}

bool StoryAction::CheckAction(const Ref<Location>& loc) {
    if (!ready || !IsConditionMet(loc)) {
        return false;
    }
    // Disarmed before Begin, so that a second offer of the same place made while it runs is turned
    // down.
    ready = false;
    Begin();
    return true;
}

void StoryAction::OnConditionComplete() {
    ready = false;
    if (actionType == StoryActionType::cutSceneAction) {
        Story().StartActionCutScene(myCutScene.str);
    } else {
        Story().GoNext();
    }
}

void StoryAction::HoldStory() {
    Story().statement = StoryModController::Statements::inAction;
}

void StoryAction::GoNextOn(Event<>& event) {
    // Named with its class so that an override of CancelWaits does not run here. A step waits for
    // one event at a time, and its running routines and delayed calls end too.
    StoryAction::CancelWaits();
    awaited_ = &event;
    event.Add(*this, [this] {
        // The wait is cleared before the story moves on, so a later CancelWaits finds nothing to
        // remove.
        std::exchange(awaited_, nullptr)->Remove(*this);
        Story().GoNext();
    });
}

void StoryAction::CancelWaits() {
    StopRoutines();
    CancelCalls();
    if (awaited_) {
        std::exchange(awaited_, nullptr)->Remove(*this);
    }
}

void StoryAction::CompleteAction() {
    ApplyEffects();
}

void StoryAction::CompleteDebug() {
    ApplyEffects();
}

void StoryAction::ApplyEffects() {
    if (openingLocation) {
        Story().OpenLocation(*openingLocation);
    }
    for (const Ref<EquippableItemGroup>& group : groupsToUnlock) {
        // The room opens it, with a flourish, when she next comes home.
        Prefs::SetNeedGroupOpen(*group, true);
        SetSalonItemsLocked(*group, false);
    }
    for (const Ref<EquippableItem>& item : itemsToUnlock) {
        Prefs::SetItemLocking(*item, false);
    }
    if (!itemsToEquip.empty() || !itemsToRemove.empty()) {
        BookOutfitChanges();
    }
    // Raised last, so listeners find the step's locks and outfit already stored.
    onComplete.Raise();
}

// Her doll applies the two lists of names when it next loads.
void StoryAction::BookOutfitChanges() const {
    // Starts from the stored outfit, or from a default one when none is saved; the id is set in
    // both cases.
    DollData outfit = Prefs::GetDollSavedData(Story().mainCharacterId).value_or(DollData());
    outfit.dollID = Story().mainCharacterId;
    // The backup is taken before the new names go in, so it holds the outfit as it was before this
    // step.
    Prefs::SaveDollBackUp(outfit);
    for (const Ref<EquippableItem>& item : itemsToEquip) {
        Prefs::SetItemLocking(*item, false);
        // Appended, so names booked by an earlier step and not yet applied stay in the list.
        outfit.itemsToEquip.push_back(item->Name());
    }
    for (const Ref<EquippableItem>& item : itemsToRemove) {
        outfit.itemsToRemove.push_back(item->Name());
    }
    Prefs::SaveDollData(outfit);
}

void StoryAction::ResetAction() {
    // Only in memory: the stored flag stays open until a new story closes every location.
    if (openingLocation && !keepOpenOnReset) {
        openingLocation->locked = true;
    }
    ready = false;
    for (const Ref<EquippableItemGroup>& group : groupsToUnlock) {
        try {
            SetSalonItemsLocked(*group, true);
        } catch (const std::exception&) {
            Log::Error("Failed reset group: {}", group->Name());
            throw;
        }
        Prefs::SetGroupUnLock(*group, false);
        // Also withdraws the request that ApplyEffects stored, or the room could still open the
        // group later.
        Prefs::SetNeedGroupOpen(*group, false);
    }
}

} // namespace wenla
