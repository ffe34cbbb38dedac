/*
 * Shows the progress of the current achievement on a button and takes the player to the reward
 * room. On start the button either hides or empties its bar and waits for the loading screen; then
 * the bar fills, and a filled achievement is highlighted. A click travels if the room's scene is
 * on the device, and otherwise starts or shows its download.
 */
#include "story/rewards/room/button_reward_room.h"

#include "engine/animation/animator.h"
#include "engine/content/catalogue.h"
#include "engine/tween/tweens.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "shell/content/download_manager.h"
#include "shell/transitions/loading_screen.h"
#include "story/engine/location.h"
#include "story/engine/story_mod_controller.h"
#include "story/rewards/achievement_data_base.h"
#include "story/rewards/room/reward_room.h"

namespace wenla {

using AddressableLoading::DownloadManager;
using AddressableLoading::LoadingOperation;

namespace {

constexpr float kFillDelay = 0.5f;
constexpr float kFillSeconds = 1;
constexpr const char* kHighlightTrigger = "highlight";

} // namespace

void ButtonRewardRoom::Describe(TypeTable<ButtonRewardRoom>& type) {
    type.Required("locationToTravel", &ButtonRewardRoom::locationToTravel)
        .Required("progressBar", &ButtonRewardRoom::progressBar)
        .Required("colorStar", &ButtonRewardRoom::colorStar)
        .Required("achievementCounter", &ButtonRewardRoom::achievementCounter)
        .Required("animator", &ButtonRewardRoom::animator)
        .State("ready", &ButtonRewardRoom::ready);
}

void ButtonRewardRoom::Validate(ContentCheck& check) const {
    // OnStart uses the Button of this object without testing for it.
    check.Expect(!!Get<Button>(), "needs a Button");
    animator->ExpectParameters(check, {kHighlightTrigger});
}

void ButtonRewardRoom::OnStart() {
    const AchievementDataBase& achievements = AchievementDataBase::Instance();
    // The order matters: the controller's instance is read only once InStoryMod has said yes.
    const bool begun = StoryModController::InStoryMod() &&
                       StoryModController::Instance->CurrentProgressData.achievementsAvailable;
    if (!begun || !achievements.AchievementAvailable()) {
        Owner().SetActive(false);
        return;
    }
    progressBar->fill = 0;
    lastSavedProgress = 0;
    currentAchievement = achievements.CurrentAchievementID();
    colorStar->SetActive(false);
    Get<Button>()->onClick.Add(*this, &ButtonRewardRoom::ClickButton);
    // The bar waits for the loading screen to finish, so that its filling can be seen. It uses the
    // achievement noted above, not one looked up afresh.
    LoadingScreen::Instance->WaitForLoadComplete({*this, [this] { FillBar(currentAchievement); }});
}

void ButtonRewardRoom::FillBar(int achievementID) {
    const AchievementDataBase& achievements = AchievementDataBase::Instance();
    // The completed share serves directly as the fill, from 0 to 1. With the delay, ready turns
    // true 1.5 seconds after this call.
    const Tween filling =
        Tweens::To(*progressBar, &UiImage::fill, achievements.GetPercentComplete(achievementID), kFillSeconds)
            .After(kFillDelay)
            .OnComplete(*this, [this] { ready = true; });
    if (achievements.GetAchievementStatus(achievementID) == AchievementStatus::Filled) {
        filling.OnComplete(*this, &ButtonRewardRoom::Highlight);
    }
}

void ButtonRewardRoom::Highlight() const {
    colorStar->SetActive(true);
    // The filled achievement is counted in before it has been received: with 4 gained, the text
    // reads 5.
    achievementCounter->SetText(std::to_string(AchievementDataBase::Instance().AchievementGained() + 1));
    animator->SetTrigger(kHighlightTrigger);
}

int ButtonRewardRoom::ClickButton() {
    if (!Catalogue::IsOnDevice(locationToTravel->scene)) {
        return ShowDownload();
    }
    StoryModController& story = *StoryModController::Instance;
    // Has to be noted before ChangeLocation, after which the current location is no longer the one
    // to return to. It is static because the room itself belongs to another scene.
    RewardRoom::exitLocation = story.GetCurrentLocation();
    story.ChangeLocation(locationToTravel);
    LoadingScreen::Instance->LoadNewScene(locationToTravel->scene.key, LoadingScreen::ScreenStyle::Clouds);
    return kOnTheWay;
}

int ButtonRewardRoom::ShowDownload() const {
    DownloadManager& downloads = *DownloadManager::Instance;
    const std::string& scene = locationToTravel->scene.key;
    // A download that is already known is not started twice, so repeated clicks just bring up its
    // progress again.
    if (!downloads.GetLoadingOperation(scene)) {
        downloads.DownloadLocation(scene);
    }
    // Relies on DownloadLocation having registered its operation by the time it returns.
    LoadingOperation& download = *downloads.GetLoadingOperation(scene);
    downloads.ShowProgress(download);
    return download.HasFailed() ? kDownloadFailed : kDownloading;
}

} // namespace wenla
