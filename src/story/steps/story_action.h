/// One step of a chapter: it waits for the player to reach a place, does its work, and hands over.
#pragma once

#include "engine/core/enums.h"
#include "engine/scene/component.h"
#include "shell/util/string_drop_list.h"

namespace wenla {

class EquippableItem;
class EquippableItemGroup;
class Location;
class StoryModController;
struct ProgressData;

/// Idle until `Activate`, then `ready` until its condition is met, then busy until the story goes on and
/// calls `CompleteAction`.
class StoryAction : public Component {
public:
    /// With `cutSceneAction` the cut scene plays before the story goes on; `went` is a plain step.
    WENLA_NESTED_ENUM(StoryActionType, defaultAction, cutSceneAction, went)

    StoryActionType actionType = StoryActionType::defaultAction;
    Ref<Location> location;
    /// While this step is current, the map and the room steer the player there.
    Ref<Location> forcingLocation;
    Ref<Location> openingLocation;
    bool keepOpenOnReset = false;
    bool forceToCompetition = false;
    std::vector<Ref<EquippableItem>> itemsToRemove;
    std::vector<Ref<EquippableItem>> itemsToEquip;
    CutSceneDropList myCutScene;
    std::vector<Ref<EquippableItemGroup>> groupsToUnlock;
    std::vector<Ref<EquippableItem>> itemsToUnlock;
    Event<> onComplete;

    bool ready = false;

    bool HasCutScene() const { return !myCutScene.str.empty(); }

    /// Says whether the step took the offer.
    virtual bool CheckAction(const Ref<Location>& loc);
    virtual void OnConditionComplete();
    virtual void CompleteAction();
    /// The step's effects without playing it.
    virtual void CompleteDebug();
    virtual void Activate();
    /// Locks again what the step opened.
    virtual void ResetAction();
    /// Stops waiting for whatever it was waiting for.
    virtual void CancelWaits();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<StoryAction>& type);

protected:
    static StoryModController& Story();
    static ProgressData& Progress();

    virtual bool IsConditionMet(const Ref<Location>& loc) const;
    /// What follows a met condition, for kinds that do something before `OnConditionComplete`.
    virtual void Begin() { OnConditionComplete(); }

    /// The player cannot travel until the story goes on.
    void HoldStory();
    /// Goes on, once, when `event` is next raised.
    void GoNextOn(Event<>& event);

private:
    void ApplyEffects();
    void BookOutfitChanges() const;

    Event<>* awaited_ = nullptr;
};

/// The story's opening; a plain step by another name.
class IntroAction final : public StoryAction {};

} // namespace wenla
