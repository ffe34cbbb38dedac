// The show from the naming of the winner to the way out.
#include "dressup/doll/doll.h"
#include "dressup/room/game_dress_up.h"
#include "dressup/show/enemy_doll.h"
#include "dressup/show/model_show.h"
#include "dressup/show/stage/judge.h"
#include "dressup/show/stage/star_fly_from_point_to_point.h"
#include "dressup/show/stage/star_panel.h"
#include "dressup/wardrobe/formuls.h"
#include "engine/assets/assets.h"
#include "engine/core/format.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_group.h"
#include "shell/coins/gold_counter.h"
#include "shell/sound/competition_sound_box.h"
#include "shell/sound/sfx.h"
#include "shell/transitions/loading_screen.h"
#include "story/engine/location.h"
#include "story/engine/story_mod_controller.h"
#include "story/rewards/achievement_data_base.h"

namespace wenla {
namespace {

// Three stars earn 240 coins, or 480 with the doubled reward.
constexpr int kCoinsPerStar = 80;
constexpr float kWinnerSeconds = 2.5f;
constexpr float kBarsPunch = 0.2f;
constexpr float kBarsPunchSeconds = 0.5f;
constexpr float kDimmedAlpha = 0.8f;
constexpr float kWinPanelScale = 0.82172f;
constexpr float kCounterSlideSeconds = 0.5f;
constexpr float kButtonHideSeconds = 0.1f;
/// The expansion whose shows always lead home.
constexpr int kHomeboundContent = 1;
constexpr const char* kMapScene = "RoadMap";

// Inactive buttons are included, so one that is hidden at the moment has the same state when it
// appears.
void SetReacting(const SceneObject& buttons, bool reacting) {
    for (const Ref<Button>& button : buttons.FindAllBelow<Button>(Search::IncludeInactive)) {
        button->interactable = reacting;
    }
}

// Tells whether the show ends in the dressing room rather than on the map. That is so outside the
// story mode, for the homebound expansion, and when the story has no next location or its next
// location is the dressing room itself.
bool LeadsHome() {
    const Ref<StoryModController> story = StoryModController::Instance;
    if (!StoryModController::InStoryMod() ||
        story->CurrentProgressData.currentContentID == kHomeboundContent) {
        return true;
    }
    const Ref<Location> target = story->GetTargetLocation();
    return !target || target->scene.key == GameDressUp::kScene;
}

} // namespace

// Reads the winner when it runs, after the boost, so totals changed during the boost still count.
Routine ModelShow::ShowWinner() {
    const Contestant& winner = Side(scores.playerWin);
    winnerTablet->SetPosition(winner.dollShowTr->Position());
    winnerTablet->SetActive(true);
    winner.Strike(Contestant::Pose::Win);
    co_await Seconds(kWinnerSeconds);
}

// Cuts the judging short and goes straight to the ending. Everything must be stopped before
// FinishCompetition, because that starts the ending as a routine of this same object and a later
// StopRoutines would end it too.
void ModelShow::ForceFinishModelShow() {
    Tweens::KillAll();
    StopRoutines();
    // The judging runs on the dressing room's runner, not on this object, so StopRoutines does not
    // reach it.
    mainCor_.Stop();
    FinishCompetition();
}

// Both the full judging and the forced finish come through here. The ending is started but not
// awaited, so the event is raised while the ending still plays.
void ModelShow::FinishCompetition() {
    winnerTablet->SetActive(false);
    StartRoutine(EndModelShow());
    StoryModController::OnCompetitionFinished.Raise();
}

// Plays the closing scene step by step, then works out the reward. From there the callbacks of the
// windows lead on: star panel, OfferReward, gold panel, ShowExitButton.
Routine ModelShow::EndModelShow() {
    progressParParticle->SetActive(true);
    Sfx::Play(SoundManager::SharedSounds::shine_1);
    co_await Tweens::PunchScale(progressBarsCG->Owner(), Vec2::All(kBarsPunch), kBarsPunchSeconds).Ended();
    // animSpeed is a duration in seconds, so half of it makes a quicker walk.
    co_await enemy.WalkTo(enemy.startDollShowPosition, animSpeed / 2).Ended();
    co_await Tweens::Fade(*progressBarsCG, 0, animSpeed / 2).Ended();

    // The last word is hers, whoever won.
    co_await player.WalkTo({}, animSpeed).Ended();
    player.Strike(Contestant::Pose::Shine);
    // After a loss too. The set-up hid it and nothing here shows it; a scene without one still waits as long.
    if (panelWin) {
        panelWin->SetLocalScale({});
        co_await Tweens::Scale(*panelWin, kWinPanelScale, animSpeed).WithEase(Ease::OutElastic).Ended();
    } else {
        co_await Tweens::Timer(*this, animSpeed).Ended();
    }
    // Not awaited: the background dims while the stars are being counted out.
    Tweens::Fade(*backGroundSprite, kDimmedAlpha, animSpeed);

    const int stars = scores.Stars(currentRule);
    goldWin_ = stars * kCoinsPerStar;
    // Stars start at 1 and the table at 0, so three stars read entry 2.
    achievementScoreGained_ = Formuls::ModelShowAchievementScores.at(stars - 1);
    panelGoldText->SetText(Format("x{}", goldWin_));
    starPanel->ShowWindow(true, stars, {*this, &ModelShow::OfferReward});
}

void ModelShow::OfferReward() {
    panelGold->ShowWindow(true, Callback<>(*this, &ModelShow::ShowExitButton));
}

void ModelShow::ShowExitButton() {
    Sfx::PlayClone(soundBox->rewardSound);
    // One exit button is shown, chosen by whether the rule hides the doubled reward.
    SceneObject& button = currentRule.hideClamx2 ? *buttonExitNoReward : *buttonExit;
    // Shrunk to nothing before it is activated, so it does not flash at full size before the
    // pop-up starts.
    button.SetLocalScale({});
    button.SetActive(true);
    Tweens::Scale(button, 1, animSpeed).WithEase(Ease::OutElastic);
    Tweens::Move(*goldCounterText, placeForShowGoldCounter->Position(), kCounterSlideSeconds);
}

// The way out for the exit buttons. The guard lets the first press through and drops later ones,
// which would otherwise pay the coins again and double the achievement score once more.
void ModelShow::PressButtonEndShow(bool withReward) {
    if (showEnd_) {
        return;
    }
    if (withReward) {
        achievementScoreGained_ *= 2;
    }
    EndShow(withReward);
}

// Grants the score and the coins at once, before any animation, so neither waits for the flying
// coins. Clearing the scene and leaving it do wait, as the callback of that flight.
void ModelShow::EndShow(bool extendedReward) {
    showEnd_ = true;
    inModelShow = false;
    CheckAchievementScore();
    // goldWin_ itself stays undoubled, while the achievement score was already doubled by
    // PressButtonEndShow.
    const int coins = extendedReward ? goldWin_ * 2 : goldWin_;
    panelGoldText->SetText(Format("x{}", coins));
    GoldCounter::Inst().AddCoins(coins);

    // The lone way out of a show without the doubled reward stays while the coins fly.
    SetReacting(*buttonExit, false);
    // Ends the pop-up from ShowExitButton if it is still running, or two tweens would set the
    // button's scale at once.
    Tweens::KillAllOf(*buttonExit);
    Tweens::Scale(*buttonExit, 0, kButtonHideSeconds).OnComplete(*this, [this] {
        SetReacting(*buttonExit, true);
    });
    // Captures the flag by value, since it runs after EndShow has returned.
    const auto leave = [this, extendedReward] {
        ClearShow();
        ExitShow(extendedReward);
    };
    starFly->ShowCoinsOnCanvas(panelGoldText->Position(), goldCounterText->Position(), {*this, leave});
}

void ModelShow::CheckAchievementScore() const {
    if (StoryModController::InStoryMod() && StoryModController::Instance->CanGetAchievementScore()) {
        AchievementDataBase::Instance().AddScore(achievementScoreGained_);
    }
}

// The routines stop first, so that tweens completed below do not carry a waiting routine into its
// next step. KillAll then takes whatever is still left.
void ModelShow::ClearShow() {
    mainCor_.Stop();
    StopRoutines();
    ResetDollsCoth();
    Tweens::CompleteAll();
    Tweens::KillAll();
}

void ModelShow::ResetDollsCoth() {
    // Her saved outfit stays as it is: only the room's own doll writes one.
    playerDoll->ResetDollSpecificItems(false);
    const Ref<Sprite>& rivalPicture = enemy.dollPicture->sprite;
    if (rivalPicture && rivalPicture->texture) {
        for (Contestant* side : {&player, &enemy}) {
            // The side gives up its reference as the snapshot is taken, so a second call finds
            // nothing to destroy.
            if (const Ref<Sprite> snapshot = std::exchange(side->dollSprite, {})) {
                if (snapshot->texture) {
                    // The texture goes before the sprite, because it is reached through the
                    // sprite.
                    Assets::Destroy(*snapshot->texture);
                }
                Assets::Destroy(*snapshot);
            }
        }
    }
    enemyDoll->ResetAllClothes();
    // Comes last, once the snapshots and the clothes have been let go.
    Assets::Sweep();
}

// A player who took the doubled reward leaves without an interstitial; otherwise the loading
// screen is asked for one.
void ModelShow::ExitShow(bool extendetRewardGranted) {
    using AddOption = LoadingScreen::AddOption;
    LoadingScreen::Instance->LoadNewScene(LeadsHome() ? GameDressUp::kScene : kMapScene,
                                          LoadingScreen::ScreenStyle::Black,
                                          extendetRewardGranted ? AddOption::noAdd : AddOption::interstitial);
}

} // namespace wenla
