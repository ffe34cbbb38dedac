/// The steps that announce a model show and wait for it.
#pragma once

#include "dressup/show/model_show_rule.h"
#include "story/steps/story_action.h"

namespace wenla {

/// Raises the level of the competition, which gives the map a grander show tower.
class AssignCompetitionStoryAction final : public StoryAction {
public:
    void OnConditionComplete() override;
    void CompleteDebug() override;
};

/// Sets the rule of the show that runs while it is current, and goes on when the winner is known.
class CompetitionAction final : public StoryAction {
public:
    std::vector<Ref<EquippableItem>> competitionStyle;
    /// Lets her enter shows freely afterwards.
    bool unlockModelShow = false;
    ModelShowRuleType ruleType = ModelShowRuleType::Default;

    void OnConditionComplete() override;
    void CompleteAction() override;
    void CompleteDebug() override;
    void ResetAction() override;

    static void Describe(TypeTable<CompetitionAction>& type);

private:
    bool IsConditionMet(const Ref<Location>& loc) const override;
    void SetShowAvailable(bool available) const;
};

} // namespace wenla
