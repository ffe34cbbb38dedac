/*
 * Offers the player a boost during a show and plays it if it was taken. Init ties the component to
 * a show and clears the three flags that steer the rest: the offer is over, the boost is granted,
 * nothing more will play. The button pauses the show and opens the panel, and closing the panel
 * lets the show go on. StartInstaStar later settles both scores at once; the routine it starts,
 * with hearts flying to the phone and on to the bars, only displays them.
 */
#include "dressup/show/insta_star.h"

#include "dressup/camera_manager.h"
#include "dressup/room/game_dress_up.h"
#include "dressup/show/model_show.h"
#include "dressup/show/stage/progress_bar_rate.h"
#include "dressup/show/stage/star_fly_from_point_to_point.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/device/settings_store.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/ui_group.h"
#include "shell/sound/competition_sound_box.h"
#include "shell/sound/sfx.h"
#include "shell/util/set_all_active.h"
#include "shell/windows/windows_manager.h"

namespace wenla {
namespace {

// Kept in the device's settings, so the streak outlasts a show. Another spelling would lose the
// streak already stored.
constexpr std::string_view kWinsKey = "countPlayeWin";
constexpr std::string_view kShowEnemy = "ShowEnemy";

/// When the player's luck has run out.
constexpr InstaStar::Boost kFailedBoost{100, 150};

constexpr float kButtonGrowSeconds = 0.5f;
constexpr float kGrowSeconds = 1;
constexpr float kHideSeconds = 2;
/// From the first heart's start until the bar counts its points.
constexpr float kCountDelay = 1.3f;
constexpr Vec2 kFansExit{0, -10};

void PlayShine() {
    Sfx::PlayPooled(SoundManager::SharedSounds::shine_1);
}

Tween Grow(SceneObject& object, float seconds, Ease ease) {
    object.SetLocalScale({});
    object.SetActive(true);
    return Tweens::Scale(object, 1, seconds).WithEase(ease);
}

// Has to see the totals before either boost is added. A player who is ahead gets 200 against 100.
// From behind, the gap is made up first: at 800 against 1000 the player gets 1000 - 800 + 200 =
// 400 and the rival 100, which makes 1200 against 1100.
InstaStar::Boost BoostFor(const ShowScores& scores) {
    if (scores.playerWin) {
        return {InstaStar::pointForPlaer, InstaStar::pointForEnemy};
    }
    // The upper bound is left out, so the draw is 0 or 1 and half of these boosts fail. A streak
    // of 5 can't fail yet, one of 6 can. At 800 against 1000 a failed boost makes 900 against
    // 1150.
    if (InstaStar::CountPlayeWin() > InstaStar::countGarantyWin && Random::Int(0, 2) == 0) {
        return kFailedBoost;
    }
    return {scores.allEnemyScore - scores.allPlayerScore + InstaStar::pointForPlaer,
            InstaStar::pointForEnemy};
}

} // namespace

void InstaStar::Describe(TypeTable<InstaStar>& type) {
    type.Required("buttonInstaStar", &InstaStar::buttonInstaStar)
        .Required("donePressed", &InstaStar::donePressed)
        .Required("pointer", &InstaStar::pointer)
        .Required("pointerPressButton", &InstaStar::pointerPressButton)
        .Required("panelInstaStar", &InstaStar::panelInstaStar)
        .Required("phone", &InstaStar::phone)
        .Required("phoneScreen", &InstaStar::phoneScreen)
        .Required("playerPhotoPlace", &InstaStar::playerPhotoPlace)
        .Required("enemyPhotoPlace", &InstaStar::enemyPhotoPlace)
        .Required("fans", &InstaStar::fans)
        .Required("fansSprites", &InstaStar::fansSprites)
        .Required("fansSpawns", &InstaStar::fansSpawns)
        .Required("placeFunsLikee", &InstaStar::placeFunsLikee)
        .Required("likeePoint", &InstaStar::likeePoint)
        .Field("delayShowChicks", &InstaStar::delayShowChicks)
        .Field("nextDollDelay", &InstaStar::nextDollDelay)
        .Field("delayAfterShowEnemy", &InstaStar::delayAfterShowEnemy)
        .Field("delayEnd", &InstaStar::delayEnd)
        .State("playerBoostScore", &InstaStar::boost_, &Boost::playerBoostScore)
        .State("enemyBoostScore", &InstaStar::boost_, &Boost::enemyBoostScore)
        .State("fansInshow", &InstaStar::fansInshow_)
        .State("needStartInstaStar", &InstaStar::needStartInstaStar_)
        .State("instaStarEnded", &InstaStar::instaStarEnded_)
        .State("suggestComplited", &InstaStar::suggestComplited_)
        .State("InstaStarEnabled", &InstaStar::InstaStarEnabled)
        .Operation("ButtonInstaStarPressed", &InstaStar::ButtonInstaStarPressed)
        .Operation("ButtonWathcRewardPressed", &InstaStar::ButtonWathcRewardPressed)
        .Operation("ButtonClosePanelInstaStar", &InstaStar::ButtonClosePanelInstaStar);
}

void InstaStar::Validate(ContentCheck& check) const {
    phoneScreen->ExpectParameters(check, {kShowEnemy});
    // SeatFans takes a picture for each spawn with at(), which would fail on a shorter list.
    check.Expect(fansSprites.size() >= fansSpawns.size(), "every fan needs a picture");
}

// The offer.

void InstaStar::Init(ModelShow& show) {
    SetAllActive({buttonInstaStar, donePressed, fans, phone}, false);
    suggestComplited_ = needStartInstaStar_ = instaStarEnded_ = false;
    modelShow_ = show;
}

void InstaStar::ShowInstaStarButton() {
    if (buttonInstaStar->IsActive()) {
        return;
    }
    PlayShine();
    // The shake waits until the growth is over, because both change the button's scale.
    Grow(*buttonInstaStar, kButtonGrowSeconds, Ease::InBounce).OnComplete(*this, [this] {
        ShakeButton(0.3f, 0.25f, 3);
    });
}

void InstaStar::Deactivate() {
    buttonInstaStar->SetActive(false);
    // The first flag makes later presses do nothing, and the second keeps a caller from waiting on
    // SuggestEnded.
    instaStarEnded_ = suggestComplited_ = true;
}

// With the pause, the end of the shake doesn't end the offer, so SuggestEnded stays false until
// something else, such as a press, sets the flag. Without it, the offer lapses after the 4 seconds
// of shaking.
void InstaStar::SuggestInstaStar(bool pauseForClick) {
    if (suggestComplited_) {
        return;
    }
    if (pauseForClick) {
        modelShow_->Pause(true);
        SetAllActive({pointer, buttonInstaStar}, true);
    }
    const Tween lastCall = ShakeButton(0.8f, 1, 4);
    if (!pauseForClick) {
        lastCall.OnComplete(*this, [this] { suggestComplited_ = true; });
    }
}

Tween InstaStar::ShakeButton(float strength, float degrees, float seconds) const {
    Tweens::ShakeScale(*buttonInstaStar, strength, seconds);
    return Tweens::ShakeRotation(*buttonInstaStar, degrees, seconds);
}

void InstaStar::ButtonInstaStarPressed() {
    // Closing the panel without taking the boost sets neither flag, so the button can be pressed
    // again until StartInstaStar.
    if (instaStarEnded_ || needStartInstaStar_) {
        return;
    }
    pointerPressButton->SetActive(modelShow_->NeedHelpWithInstaStar());
    pointer->SetActive(false);
    suggestComplited_ = true;
    modelShow_->Pause(true);
    panelInstaStar->Show();
}

// WatchRewards calls back at once, so Grant has already run when this returns.
void InstaStar::ButtonWathcRewardPressed() {
    WatchRewards({*this, &InstaStar::Grant});
}

void InstaStar::Grant() {
    // The panel can still be pressed while it closes, by when the show may have gone on without a boost.
    if (instaStarEnded_ || needStartInstaStar_) {
        return;
    }
    // Only the promise is recorded here, and the scores stay as they are until StartInstaStar. The
    // second flag also stops a repeated press at the guard above.
    suggestComplited_ = needStartInstaStar_ = true;
    Grow(*donePressed, kGrowSeconds, Ease::OutBack);
    ButtonClosePanelInstaStar();
}

void InstaStar::ButtonClosePanelInstaStar() {
    modelShow_->Pause(false);
    panelInstaStar->CloseWindow();
}

// The boost itself.

int InstaStar::CountPlayeWin() {
    return Device::Settings().GetInt(kWinsKey);
}

InstaStar::Boost InstaStar::ComputeInstaStar(ShowScores& scores) {
    const Boost boost = BoostFor(scores);
    scores.AddRateEnemy(boost.enemyBoostScore);
    scores.AddRatePlaer(boost.playerBoostScore);
    // Looks at playerWin only after both additions. Anything but a win drops the streak to 0,
    // after which no boost can fail until it is above 5 again.
    Device::Settings().SetInt(kWinsKey, scores.playerWin ? CountPlayeWin() + 1 : 0);
    return boost;
}

void InstaStar::StartInstaStar() {
    if (!needStartInstaStar_) {
        // No boost was taken, so it is reported as over at once and a caller waiting for
        // InstaStarEnded isn't held up.
        instaStarEnded_ = true;
        return;
    }
    playerPhotoPlace->sprite = modelShow_->player.dollSprite;
    enemyPhotoPlace->sprite = modelShow_->enemy.dollSprite;
    SeatFans();
    PlayShine();
    Grow(*phone, kGrowSeconds, Ease::OutBack);

    // The totals change here, before a single heart flies.
    boost_ = ComputeInstaStar(modelShow_->scores);
    // Against the new maximum, which leaves both bars room for the hearts.
    modelShow_->ShowRateOnBar(true, 0);
    modelShow_->ShowRateOnBar(false, 0);
    showCor_.Stop();
    showCor_ = GameDressUp::corRunner().StartRoutine(PlayBoost(boost_));
}

void InstaStar::SeatFans() {
    // Pictures are dropped for good: of 6 pictures for 4 places two go, and a later boost finds 4
    // and seats the same fans.
    while (fansSprites.size() > fansSpawns.size()) {
        const int index = Random::Int(0, Count(fansSprites));
        Log::Info("{}", index);
        fansSprites.erase(fansSprites.begin() + index);
    }
    fansInshow_ = fansSprites;
    for (int place = 0; place < Count(fansSpawns); ++place) {
        fansSpawns[place]->sprite = fansInshow_.at(place);
    }
    fans->SetActive(true);
}

Routine InstaStar::PlayBoost(Boost boost) {
    Sfx::PlayClone(modelShow_->soundBox->cheering);
    co_await Seconds(delayShowChicks);
    co_await GatherLikes();
    co_await SendLikes(true, boost.playerBoostScore);
    co_await Seconds(nextDollDelay);

    phoneScreen->SetBool(kShowEnemy, true);
    co_await Seconds(delayAfterShowEnemy);
    co_await GatherLikes();
    co_await SendLikes(false, boost.enemyBoostScore);
    co_await Seconds(delayEnd);

    // Starts the tweens without waiting for them, so the boost counts as ended while the phone is
    // still shrinking.
    HideBoost();
    instaStarEnded_ = true;
}

Routine InstaStar::GatherLikes() {
    StarFlyFromPointToPoint& flights = *modelShow_->starFly;
    // The fans stand in the world, so the start has to be converted to screen coordinates, while
    // the point on the phone is used as it is.
    flights.ShowHartsOnCanvas(CameraManager::Cam()->WorldToScreen(placeFunsLikee->Position()),
                              likeePoint->Position(), {},
                              {*this, [this] { Sfx::PlayClone(modelShow_->soundBox->likesSound); }});
    // SendLikes uses the same flights next, so these hearts have to land first.
    co_await flights.Landed();
}

Routine InstaStar::SendLikes(bool player, float points) {
    StarFlyFromPointToPoint& flights = *modelShow_->starFly;
    const Ref<ProgressBarRate> bar = modelShow_->Side(player).progressBar;
    const auto arrive = [this, player, points] {
        // Each of the 10 hearts brings a tenth: 200 points arrive in steps of 20. The points are a
        // float, so a share isn't cut to a whole number.
        modelShow_->ShowRateOnBar(player, points / ModelShow::kHeartsInFlight);
        Sfx::PlayClone(modelShow_->soundBox->likesSound);
    };
    PlayShine();
    // Hers fly to the bars' group, the rival's to her own bar.
    const Vec2 target = player ? modelShow_->progressBarsCG->Owner().Position() : bar->Position();
    flights.ShowHartsOnCanvas(likeePoint->Position(), target, {}, {*this, arrive});
    co_await Seconds(kCountDelay);
    bar->ShowScoreRate(points);
    co_await modelShow_->starFly->Landed();
    PlayShine();
}

void InstaStar::HideBoost() {
    Tweens::Scale(*phone, 0, kHideSeconds).WithEase(Ease::InBack).OnComplete(*this, [this] {
        phone->SetActive(false);
    });
    Tweens::Move(*fans, kFansExit, kHideSeconds).OnComplete(*this, [this] { fans->SetActive(false); });
    phoneScreen->SetBool(kShowEnemy, false);
}

} // namespace wenla
