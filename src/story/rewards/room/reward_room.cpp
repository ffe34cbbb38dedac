/*
 * Runs the reward room: it shows the trophies already received, puts the gift box where the
 * current one will stand, and hands out what has been earned. Receiving goes through the
 * achievement database, whose event comes back to UnlockAchievement and leads to a trophy or a
 * sticker. The screen is blocked during those steps and released by their callbacks. The box is
 * placed anew from the database after each trophy, so the room keeps no current achievement of its
 * own.
 */
#include "story/rewards/room/reward_room.h"

#include "engine/core/format.h"
#include "engine/device/device.h"
#include "engine/localization/localization.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/type_table.h"
#include "frame/util/tween_xts_vexa.h"
#include "shell/transitions/loading_screen.h"
#include "story/engine/location.h"
#include "story/engine/story_mod_controller.h"
#include "story/map/scroll/scroll_back_ground_with_land_scape_support.h"
#include "story/rewards/achievement_data_base.h"
#include "story/rewards/room/reward_box.h"
#include "story/rewards/room/reward_item_panel.h"
#include "story/rewards/room/sticker_panel.h"
#include "story/rewards/sticker_service.h"
#include "story/tutorial/tuto_part.h"
#include "story/tutorial/tutor_brain.h"

namespace wenla {

namespace {

constexpr float kTrophyFadeSeconds = 0.5f;
constexpr float kSecondsBeforePanel = 1.5f;

} // namespace

void RewardRoom::RewardInRoom::Describe(TypeTable<RewardInRoom>& type) {
    type.Field("id", &RewardInRoom::id)
        .Required("rewardInWorld", &RewardInRoom::rewardInWorld)
        .Field("Icon", &RewardInRoom::Icon);
}

std::string RewardRoom::RewardInRoom::GetDescription() const {
    // Id 7 is looked up as trophy_7.
    return Localization::Translate(Format("trophy_{0}", id));
}

Ref<Sprite> RewardRoom::RewardInRoom::GetIcon() const {
    // Without an icon of its own, the trophy lends the sprite from the scene. Inactive objects are
    // searched too, because a trophy stays inactive until it is received.
    return Icon ? Icon : rewardInWorld->FindBelow<SpriteRenderer>(Search::IncludeInactive)->sprite;
}

void RewardRoom::Describe(TypeTable<RewardRoom>& type) {
    type.Required("rewards", &RewardRoom::rewards)
        .Required("backGroundScroll", &RewardRoom::backGroundScroll)
        .Field("rewardsParent", &RewardRoom::rewardsParent)
        .Required("Box", &RewardRoom::Box)
        .Required("homeLocation", &RewardRoom::homeLocation)
        .Required("cityLocation", &RewardRoom::cityLocation)
        .Field("tutoParts", &RewardRoom::tutoParts)
        .Required("rewardPanel", &RewardRoom::rewardPanel)
        .Required("stickerPanel", &RewardRoom::stickerPanel)
        .Required("blockScreen", &RewardRoom::blockScreen)
        .Required("openParticles", &RewardRoom::openParticles)
        .Operation("GoToCity", &RewardRoom::GoToCity)
        .Operation("GoToHome", &RewardRoom::GoToHome)
        .Operation("ChangeOrientation", &RewardRoom::ChangeOrientation)
        .Operation("ActivateBlockScreen", &RewardRoom::ActivateBlockScreen)
        .Operation("UnlockStickerDebug", &RewardRoom::UnlockStickerDebug)
        .Inject(&RewardRoom::stickerService_);
}

void RewardRoom::OnStart() {
    AchievementDataBase& achievements = AchievementDataBase::Instance();
    TutorBrain::inst().OnTutorStarted.Add(*this, &RewardRoom::ActivateTutor);
    // Must come before the attempt to receive at the end of this method, whose event would
    // otherwise find no listener.
    achievements.OnAchievementReceive.Add(*this, &RewardRoom::UnlockAchievement);
    stickerPanel->Init({*this, &RewardRoom::ShowReward});
    for (const RewardInRoom& reward : rewards) {
        SetUpTrophy(reward);
    }
    const RewardInRoom* current = Find(achievements.CurrentAchievementID());
    // With no current achievement in the list, the view rests on the last trophy, so the list must
    // not be empty.
    backGroundScroll->CenterOn((current ? *current : rewards.back()).rewardInWorld->Position(), 0);
    PlaceBox();

    // Whether the story is busy is asked when loading is complete, not when the room starts.
    const auto receive = [] {
        if (!StoryModController::IsBusy()) {
            AchievementDataBase::Instance().TryReceiveCurrentAchievement();
        }
    };
    LoadingScreen::Instance->WaitForLoadComplete({*this, receive});
}

// Gives null for an id that is not listed. The pointer leads into rewards, so that list must not
// change while it is in use.
const RewardRoom::RewardInRoom* RewardRoom::Find(int id) const {
    for (const RewardInRoom& reward : rewards) {
        if (reward.id == id) {
            return &reward;
        }
    }
    return nullptr;
}

void RewardRoom::SetUpTrophy(const RewardInRoom& reward) {
    SceneObject& trophy = *reward.rewardInWorld;
    if (!trophy.Get<RewardItemClickHandler>()) {
        trophy.Add<RewardItemClickHandler>();
    }
    // The handler is attached to trophies not yet received as well, so a trophy revealed later can
    // be tapped without further setup.
    trophy.Get<RewardItemClickHandler>()->onItemClicked.Add(
        *this, [this, reward] { ShowRewardDescription(reward); });
    trophy.SetActive(AchievementDataBase::Instance().GetAchievementStatus(reward.id) ==
                     AchievementStatus::Received);
}

void RewardRoom::PlaceBox() const {
    const RewardInRoom* current = Find(AchievementDataBase::Instance().CurrentAchievementID());
    // HideBox leaves the box inactive, so it is switched on again here, or off when nothing is
    // left to earn.
    Box->Owner().SetActive(current != nullptr);
    if (current) {
        Box->SetUpBox(current->id);
        Box->SetPosition(current->rewardInWorld->Position());
    }
}

// One id stands for stickers and the others for trophies. An id that no trophy has is ignored, and
// so is a sticker when the service has none to unlock.
void RewardRoom::UnlockAchievement(int id) {
    if (id != AchievementDataBase::stickerAchievementDefaultID) {
        if (const RewardInRoom* reward = Find(id)) {
            StartRoutine(ReceiveTrophy(reward));
        }
        return;
    }
    if (const std::optional<int> sticker = stickerService_->TryToUnlockSticker()) {
        ReceiveSticker(*sticker);
    }
}

Routine RewardRoom::ReceiveTrophy(const RewardInRoom* reward) {
    ActivateBlockScreen(true);
    // Runs after the box has faded, so it holds its own reference to the trophy.
    const auto reveal = [this, trophy = reward->rewardInWorld] {
        openParticles->SetPosition(trophy->Position());
        openParticles->Play();
        trophy->SetActive(true);
        TweenXtsVexa::DOChangeAlphas(*trophy, 0, 1, kTrophyFadeSeconds);
    };
    Box->HideBox({*this, reveal});
    // The box fades for 1 second and the trophy appears over another 0.5, so the panel opens just
    // as the trophy is fully visible. A change to one of these times needs the others to follow.
    co_await Seconds(kSecondsBeforePanel);
    rewardPanel->ReceiveReward(*reward, {*this, &RewardRoom::MoveToNextReward});
    ActivateBlockScreen(false);
}

// Called when the player closes the panel, so the box does not move to the next trophy while this
// one is being presented.
void RewardRoom::MoveToNextReward() const {
    ActivateBlockScreen(false);
    PlaceBox();
}

void RewardRoom::ReceiveSticker(int id) {
    ActivateBlockScreen(true);
    stickerPanel->ShowPanel(true);
    stickerPanel->UnlockSticker(id, {*this, [this] { ActivateBlockScreen(false); }});
}

// Takes the same path as an earned sticker, so it really unlocks one.
void RewardRoom::UnlockStickerDebug() {
    UnlockAchievement(AchievementDataBase::stickerAchievementDefaultID);
}

// Taps are ignored while the background is moving, so scrolling does not open a trophy.
void RewardRoom::ShowRewardDescription(const IRewardInRoom& reward) const {
    if (!backGroundScroll->InAction()) {
        rewardPanel->ShowActiveReward(reward);
    }
}

void RewardRoom::ShowReward(const IRewardInRoom& reward) const {
    if (!backGroundScroll->InAction()) {
        rewardPanel->ShowReward(reward);
    }
}

// Starts the first part with this name; a name that no part has changes nothing and leaves the
// screen unblocked.
void RewardRoom::ActivateTutor(const std::string& seqName) const {
    for (const Ref<TutoPart>& part : tutoParts) {
        if (part->myName == seqName) {
            part->Owner().SetActive(true);
            ActivateBlockScreen(true);
            return;
        }
    }
}

void RewardRoom::ChangeOrientation() const {
    const bool landscape = Device::CurrentOrientation() == Orientation::LandscapeLeft;
    Device::SetOrientation(landscape ? Orientation::Portrait : Orientation::LandscapeLeft);
}

// ChangeOrientation uses LandscapeLeft as its one landscape, so that is the one turned back to
// portrait before the next scene loads.
void RewardRoom::Leave(const Location& destination) {
    if (Device::CurrentOrientation() == Orientation::LandscapeLeft) {
        Device::SetOrientation(Orientation::Portrait);
    }
    LoadingScreen::Instance->LoadNewScene(destination.scene.key, LoadingScreen::ScreenStyle::Clouds);
}

} // namespace wenla
