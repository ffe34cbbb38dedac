/// The steps of the chapters after the main story: trophies and the sticker collection.
#pragma once

#include "story/steps/story_action.h"

namespace wenla {

class StickerService;

/// Starts the achievements from the first.
class InitAchievementAction final : public StoryAction {
public:
    void CompleteAction() override;
    void CompleteDebug() override;
    void ResetAction() override;
};

/// Tells her about the next achievement, unless she has earned it already.
class AchievementQuestAction final : public StoryAction {
public:
    int achievementID = 0;

    void OnConditionComplete() override;

    static void Describe(TypeTable<AchievementQuestAction>& type);
};

/// Waits until she has received an achievement.
class GainRewardAction final : public StoryAction {
public:
    int rewardID = 0;

    static void Describe(TypeTable<GainRewardAction>& type);

private:
    bool IsConditionMet(const Ref<Location>& loc) const override;
};

/// Waits until she has every sticker, and has something new to say after each one.
class StickerCollectionAction final : public StoryAction {
public:
    std::vector<CutSceneDropList> availableCutScenes;

    void Activate() override;
    bool CheckAction(const Ref<Location>& loc) override;
    void OnConditionComplete() override;
    void CancelWaits() override;

    static void Describe(TypeTable<StickerCollectionAction>& type);

private:
    void OnStickerUnlocked();
    void StopListening();

    Ref<StickerService> stickers_;
    int currentCutScene_ = 0;
    /// The collection was complete from the start, so the step does not wait for its location.
    bool skip_ = false;
};

} // namespace wenla
