// The show from the heroine's entrance to the end of the boost.
#include "dressup/camera_manager.h"
#include "dressup/quests/panel_style_show.h"
#include "dressup/room/game_dress_up.h"
#include "dressup/room/group_icon_getter.h"
#include "dressup/show/insta_star.h"
#include "dressup/show/model_show.h"
#include "dressup/show/stage/judge.h"
#include "dressup/show/stage/progress_bar_rate.h"
#include "dressup/show/stage/star_fly_from_point_to_point.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_group.h"
#include "frame/util/list_extensions.h"
#include "shell/sound/competition_sound_box.h"
#include "shell/sound/sfx.h"

namespace wenla {
namespace {

/// A judge is pleased above this level, and so is the audience.
constexpr int kFairLevel = 3;
/// A style with less than this share of its side's total would hardly move the bar.
constexpr float kLeastShare = 0.1f;
/// Before the applause for a score, and after its stars have landed.
constexpr float kBreathSeconds = 1;
/// In walks.
constexpr float kBarsFadeShare = 1.2f;

// Levels 4 and 5 get applause1, level 3 gets applause2, and 1 and 2 get applause3. The result
// refers into the sound box, so it must not outlive it.
const Ref<SoundEmitter>& ApplauseFor(int level, const CompetitionSoundBox& sounds) {
    if (level == kFairLevel) {
        return sounds.applause2;
    }
    return level > kFairLevel ? sounds.applause1 : sounds.applause3;
}

} // namespace

void ModelShow::StartShow() {
    StartRoutine(StartShowSequence());
}

// Stops tweens and effect sounds, but not the routines. Those have to watch paused_ themselves, as
// PauseTimer and PlayBoost do.
void ModelShow::Pause(bool pause) {
    paused_ = pause;
    Tweens::SetAllPaused(pause);
    SoundManager::Instance->PauseEffectSounds(pause);
}

// Both bars get the same maxScore as their measure, so their progress can be compared.
void ModelShow::ShowRateOnBar(bool isPlayer, float score) {
    Side(isPlayer).progressBar->AddRateToProgress(score, scores.maxScore);
}

void ModelShow::PressButtonInstaStar() {
    instaStar->ButtonInstaStarPressed();
}

void ModelShow::PlayMusic() {
    soundBox->SelectAndPlayMusic();
}

void ModelShow::PlaySpotlightSound() {
    Sfx::PlayClone(soundBox->spotlightSound);
}

// Brings both girls on stage: the player walks in, the rival's face and name are picked on screen,
// and she follows. Each step waits for the one before, and the judging starts when the bars have
// faded in.
Routine ModelShow::StartShowSequence() {
    co_await player.WalkTo(player.dollShowPosition, animSpeed).Ended();
    co_await Tweens::Fade(*namesPanelCGroup, 1, animSpeed / 2).Ended();

    enemyFaceScrollImg->Owner().SetActive(true);
    enemyFaceScrollImg->SetBool("ShowRotateFaces", true);
    co_await Tweens::Timer(*this, chooseFaceSec).Ended();
    enemyFaceScrollImg->SetBool("ShowRotateFaces", false);
    enemyFaceScrollImg->Owner().SetActive(false);

    enemy.faceImg->Owner().SetActive(true);
    // A fixed name wins; without one, a random entry of enemyNames is used.
    enemyNameTxt->SetTerm(enemyName ? enemyName : ListExtensions::GetRandomItem(enemyNames));
    co_await enemy.WalkTo(enemy.dollShowPosition, animSpeed).Ended();
    co_await Tweens::Fade(*progressBarsCG, 1, animSpeed * kBarsFadeShare).Ended();

    // Ends any judging still under way, so that two sequences never move the same judges and bars.
    mainCor_.Stop();
    mainCor_ = GameDressUp::corRunner().StartRoutine(StyleRateSequence());
}

// The whole judging in order: one turn for each quest style, then the boost, the winner and the
// ending. ForceFinishModelShow replaces the rest of it by stopping mainCor_.
Routine ModelShow::StyleRateSequence() {
    for (int turn = 0; turn < Count(questStyles_); ++turn) {
        // Judges come from alternating sides, so three styles enter right, left, right.
        co_await DoRatingWithStile(questStyles_[turn], turn % 2 == 0);
    }
    co_await PlayBoost();
    co_await ShowWinner();
    FinishCompetition();
}

// One judge's turn: the style chip pops up, the judge walks in from the wings, rates both girls
// and leaves by the same side.
Routine ModelShow::DoRatingWithStile(StyleSlots style, bool right) {
    const Ref<SceneObject> chip = panelStyleShow->Owner();
    panelStyleShow->ActivatePanel({style});
    // The last turn's chip may still be shrinking. That takes one and a half animSpeed with its
    // delay, while Hidejudge ends the turn after one, so without this the old tween would work
    // against the new pop-up.
    Tweens::KillAllOf(*chip);
    chip->SetLocalScale({});
    chip->SetActive(true);
    Sfx::PlayClone(soundBox->styleSheetSound);
    co_await Tweens::Scale(*chip, 1, animSpeed).WithEase(Ease::OutElastic).Ended();

    const Vec2 wings = (right ? judgesStartRight : judgesStartLeft)->Position();
    const Vec2 seat = (right ? judgesEndRight : judgesEndLeft)->Position();
    // A new judge is made for each turn, and Hidejudge destroys it at the end of that turn.
    showingJudge_ = Getjudge(style, right);
    showingJudge_->SetPosition(wings);
    co_await PauseTimer(showJudgeDelay);
    co_await Tweens::Move(showingJudge_->Owner(), seat, animSpeed).Ended();

    showingJudge_->SpecialPart(questGroupItemHave_);
    co_await ShowRateOnBars(style);

    // A show without the boost still offers it, and takes it back at once.
    if (!NeedHelpWithInstaStar()) {
        instaStar->ShowInstaStarButton();
    }
    if (!currentRule.needInstaStar) {
        instaStar->Deactivate();
    }
    Tweens::Scale(*chip, 0, animSpeed).After(animSpeed / 2).WithEase(Ease::OutElastic);
    // Awaited, so the old judge is gone before the next turn puts another in showingJudge_.
    co_await Hidejudge(*showingJudge_, wings);
}

// Makes a judge from the style's template and dresses it for its side. Without a matching group
// the judge gets no icon, and only the judge of the quest group's style is marked special.
Judge& ModelShow::Getjudge(StyleSlots style, bool right) {
    Judge& judge = World::Instantiate(*JudgeOf(style), judgesPlaceHodler);
    const GroupGetter* group = groupIconGetter->GetGroupInfoFromSlot(questGroups_);
    judge.PrepareJudge(right, group ? group->sprite : nullptr);
    judge.imSpecial = style == questGroupStyle_;
    return judge;
}

// The same judge rates the player first and then the rival, so the two never have stars in flight
// together.
Routine ModelShow::ShowRateOnBars(StyleSlots style) {
    co_await AddRate(style, true, *showingJudge_);
    co_await AddRate(style, false, *showingJudge_);
    co_await NextFrame();
}

// Gives one girl her part of the verdict: her items shine, stars fly from the judge's tablet to
// her bar, and she cheers while they are on their way. Returns after the stars have landed and a
// short breath has passed.
Routine ModelShow::AddRate(StyleSlots style, bool isPlayer, Judge& judge) {
    const StyleVerdict verdict = scores.verdicts[style];
    if (isPlayer) {
        // Played in the player's half only, so the judge speaks once for each style.
        judge.PlaySound(verdict.scoreRatePlayer > kFairLevel);
    }
    judge.ShowScore(verdict.scoreRatePlayer, verdict.scoreRateEnemy);
    co_await ShineOnItems(isPlayer, style);

    const float earned = isPlayer ? verdict.styleRatePlayer : verdict.styleRateEnemy;
    const float total = isPlayer ? scores.allPlayerScore : scores.allEnemyScore;
    // Smallness is measured against the girl's own total, but the replacement is a share of
    // maxScore. With a total of 200 and a maxScore of 250, 10 points fall below 20 and move the
    // bar by 25. The stored totals stay untouched, so this cannot change who wins.
    const float rate = earned < total * kLeastShare ? scores.maxScore * kLeastShare : earned;
    const auto arrive = [this, isPlayer, rate] {
        // Each arrival adds an equal part, so kStarsInFlight arrivals add up to the whole rate.
        ShowRateOnBar(isPlayer, rate / kStarsInFlight);
        Sfx::PlayClone(soundBox->starsSound);
    };
    // The tablet first: its blocks forget what they are told while it is hidden.
    const Vec2 tablet = CameraManager::Cam()->WorldToScreen(judge.GetTabletPosition());
    judge.ShowScore(isPlayer);
    starFly->ShowStarOnCanvas(tablet, Side(isPlayer).progressBar->Position(), {}, {*this, arrive});
    co_await PauseTimer(kBreathSeconds);

    if (isPlayer) {
        Sfx::PlayClone(ApplauseFor(verdict.scoreRatePlayer, *soundBox));
    }
    Side(isPlayer).Strike(Contestant::Pose::Cheer);
    Side(isPlayer).progressBar->ShowScoreRate(isPlayer ? earned : rate);
    // The stars have been flying since before the breath and the applause, so this waits only for
    // what remains of the flight.
    co_await starFly->Landed();
    co_await PauseTimer(kBreathSeconds);
}

// The items are looked for one a frame, and then all shine at once.
Routine ModelShow::ShineOnItems(bool isPlayer, StyleSlots style) {
    std::vector<Vec2> points = Side(isPlayer).PointsOf(style);
    for (Vec2& point : points) {
        // PointsOf gives places in the world, while the stars are drawn on the canvas in screen
        // coordinates.
        point = CameraManager::Cam()->WorldToScreen(point);
        co_await NextFrame();
    }
    starFly->ShowStarOnCanvas(points);
    Sfx::Play(SoundManager::SharedSounds::shine_1);
    co_await NextFrame();
}

Routine ModelShow::Hidejudge(Judge& judge, Vec2 exit) {
    co_await Tweens::Move(judge.Owner(), exit, animSpeed / 2).After(animSpeed / 2).Ended();
    judge.Owner().Destroy();
}

// Suggests the boost and then runs it, returning when it has ended. A rule without the boost skips
// both, and the winner is named straight away.
Routine ModelShow::PlayBoost() {
    if (!currentRule.needInstaStar) {
        co_return;
    }
    instaStar->SuggestInstaStar(NeedHelpWithInstaStar());
    // The pause is checked too, so a suggestion that ends during a pause does not start the boost
    // until play goes on.
    co_await Until([this] { return instaStar->SuggestEnded() && !paused_; });
    instaStar->StartInstaStar();
    co_await Until([this] { return instaStar->InstaStarEnded(); });
}

// A wait that stands still during a pause. It counts whole frames, so it can run slightly over:
// 0.1 seconds at 0.04 a frame takes three frames. Zero or less returns at once.
Routine ModelShow::PauseTimer(float time) {
    while (time > 0) {
        co_await NextFrame();
        if (!paused_) {
            time -= Time::Delta();
        }
    }
}

} // namespace wenla
