// The developer's chapter chooser: starts anywhere, as if everything before had been played.
#include "engine/core/lists.h"
#include "shell/save/prefs.h"
#include "story/engine/location.h"
#include "story/engine/story_mod_controller.h"
#include "story/map/road_map_manager.h"
#include "story/rewards/achievement_data_base.h"
#include "story/steps/achievement_actions.h"
#include "story/steps/reward_actions.h"

namespace wenla {

namespace {

void CompleteFirst(const std::vector<Chapter>& chapters, int count) {
    for (int index = 0; index < count; ++index) {
        chapters.at(index).CompleteActionsDebug();
    }
}

/// Where she would have travelled last: reward steps only wait at a salon's exit.
Ref<Location> LastLocationOf(const Chapter& chapter) {
    Ref<Location> last;
    for (const Ref<StoryAction>& action : chapter.actions) {
        if (!action.As<RewardAction>() && action->location) {
            last = action->location;
        }
    }
    return last;
}

Ref<GainRewardAction> FirstRewardOf(const Chapter& chapter) {
    for (const Ref<StoryAction>& action : chapter.actions) {
        if (Ref<GainRewardAction> reward = action.As<GainRewardAction>()) {
            return reward;
        }
    }
    return {};
}

} // namespace

void StoryModController::DebugStartNewStoryAt(int cNum) {
    DebugStartDLCContent(ProgressData::kMainStory, cNum);
}

void StoryModController::DebugStartDLCContent(int id, int cNum) {
    inStory = true;
    ResetStoryState();
    AssignContent(id);
    if (id == ProgressData::kMainStory) {
        DebugStartAt(cNum);
        return;
    }

    Prefs::SetMainStoryComplete(true);
    CompleteFirst(mainStoryChapters, Count(mainStoryChapters));
    for (int earlier = 0; earlier < id; ++earlier) {
        CompleteFirst(DlCExpansions.at(earlier)->Chapters, Count(DlCExpansions.at(earlier)->Chapters));
    }
    DebugStartAt(cNum);

    for (int block = 0; block <= id; ++block) {
        DebugFindLastReward(block == id ? cNum - 1 : Count(DlCExpansions[block]->Chapters), block);
    }
    AchievementDataBase& achievements = AchievementDataBase::Instance();
    const int next = achievements.GetFirstUnavailableAchievement();
    achievements.SetCurrentAchievementID(next);
    achievements.ResetAchievementProgress(next);
}

void StoryModController::DebugStartAt(int cNum) {
    chapterNumber_ = cNum;
    CompleteFirst(Chapters(), cNum);
    InitLocations();
    StartCurrentChapter();
    if (cNum > 0) {
        lastLocation = LastLocationOf(Chapters()[cNum - 1]);
        RoadMapManager::LoadLastLocation = true;
    }
    SaveProgress();
    LoadHome(false);
}

// Marks as received the rewards of that block's chapters up to `cNum`. A chapter without a reward step,
// after one that has it, stands for the next reward.
void StoryModController::DebugFindLastReward(int cNum, int dlcID) {
    const std::vector<Chapter>& chapters = DlCExpansions.at(dlcID)->Chapters;
    std::optional<int> lastFound;
    for (int index = 0; index <= cNum && index < Count(chapters); ++index) {
        const Ref<GainRewardAction> reward = FirstRewardOf(chapters[index]);
        if (reward) {
            lastFound = reward->rewardID;
        }
        if (lastFound) {
            AchievementDataBase::Instance().DebugSetStatus(*lastFound + (reward ? 0 : 1),
                                                           AchievementStatus::Received);
        }
    }
}

} // namespace wenla
