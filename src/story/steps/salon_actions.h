/// The steps of a salon visit, and those that open the shop.
#pragma once

#include "story/engine/progress_data.h"
#include "story/steps/story_action.h"

namespace wenla {

/// Keeps the salon's table waiting until its cut scene is over, then starts it.
class EnterStorySaloon final : public StoryAction {
public:
    void CompleteAction() override;
    void Validate(ContentCheck& check) const override;
};

/// Lends her enough coins for any present.
class EnterGiftStore final : public StoryAction {
public:
    static constexpr int kSpendingMoney = 1000;

    void OnConditionComplete() override;
};

/// Waits for the table to finish, then lets her keep what she chose.
class SalonGamePlayAction : public StoryAction {
public:
    Ref<Location> exitLocation;
    bool upgradeCharacter = true;
    StoryDollStages nextStage = StoryDollStages::Start;

    void Activate() override;
    void CompleteAction() override;
    void CompleteDebug() override;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<SalonGamePlayAction>& type);

private:
    bool IsConditionMet(const Ref<Location>& loc) const override;
    void UpgradeCharacter() const;
};

/// A kind of step that also opens the shop, once the step itself has gone on. A chapter's end saves the
/// progress as the step goes on, so such a step is not put last in a chapter without a cut scene.
template <class Step>
class OpensShop : public Step {
public:
    void OnConditionComplete() override {
        Step::OnConditionComplete();
        Step::Progress().shopAvailable = true;
    }
    void CompleteDebug() override {
        Step::CompleteDebug();
        Step::Progress().shopAvailable = true;
    }
    void ResetAction() override {
        Step::ResetAction();
        Step::Progress().shopAvailable = false;
    }
};

class ShowRoomAction final : public OpensShop<SalonGamePlayAction> {};
class ShopUnlocker final : public OpensShop<StoryAction> {};

} // namespace wenla
