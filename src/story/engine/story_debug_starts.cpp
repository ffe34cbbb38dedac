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

/// Where she would have travelled last: reward steps only wait at a salon's exit. None for a city whose
/// first location is the map.
Ref<Location> LastLocationOf(const Chapter& chapter, const std::vector<Ref<Location>>& locations) {
    if (!locations.empty() && locations.front()->Name() == "Map") {
        return {};
    }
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
    if (id != ProgressData::kMainStory) {
        Prefs::SetMainStoryComplete(true);
        CompleteFirst(mainStoryChapters, Count(mainStoryChapters));
        for (int earlier = 0; earlier < id; ++earlier) {
            CompleteFirst(DlCExpansions.at(earlier)->Chapters, Count(DlCExpansions.at(earlier)->Chapters));
        }
    }
    DebugStartAt(cNum);
    if (id != ProgressData::kMainStory) {
        for (int block = 0; block <= id; ++block) {
            DebugFindLastReward(block == id ? cNum - 1 : Count(DlCExpansions[block]->Chapters), block, true);
        }
        AchievementDataBase& achievements = AchievementDataBase::Instance();
        const int next = achievements.GetFirstUnavailableAchievement();
        achievements.SetCurrentAchievementID(next);
        achievements.ResetAchievementProgress(next);
    }
    SaveProgress();
    LoadHome(false);
}

void StoryModController::DebugStartAt(int cNum) {
    chapterNumber_ = cNum;
    CompleteFirst(Chapters(), cNum);
    InitLocations();
    StartCurrentChapter();
    if (cNum > 0) {
        lastLocation = LastLocationOf(Chapters()[cNum - 1], locations);
        RoadMapManager::LoadLastLocation = true;
    }
}

// The reward of each of that block's chapters up to `cNum`, with `openByPass` marked received. A chapter
// without a reward step, after one that has it, stands for the next reward.
int StoryModController::DebugFindLastReward(int cNum, int dlcID, bool openByPass) {
    constexpr int kNoReward = 1000;
    const std::vector<Chapter>& chapters = DlCExpansions.at(dlcID)->Chapters;
    std::optional<int> lastFound;
    std::optional<int> lastGiven;
    for (int index = 0; index <= cNum && index < Count(chapters); ++index) {
        const Ref<GainRewardAction> reward = FirstRewardOf(chapters[index]);
        if (reward) {
            lastFound = reward->rewardID;
        }
        if (lastFound) {
            lastGiven = *lastFound + (reward ? 0 : 1);
            if (openByPass) {
                AchievementDataBase::Instance().DebugSetStatus(*lastGiven, AchievementStatus::Received);
            }
        }
    }
    return lastGiven.value_or(kNoReward);
}

} // namespace wenla
