/*
 * Keeps the list of towers in play and moves the player's view and taps to where the story wants
 * them. StartUp fills the list from a tower set; after that, GetTower turns a story location into
 * a tower, and travelling, unlocking and forced entry scroll the map to it. A forced entry holds
 * the map with `blockPanel`, `fakeButton` and `towerToEnter_` until FinishTargetingTower releases
 * all three. Changing the set sweeps the view back to the start, disables the old towers and fills
 * the list again.
 */
#include "story/map/road_map_manager.h"

#include "engine/audio/sound_emitter.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "frame/util/list_extensions.h"
#include "minigames/frame/hints/hint_provider.h"
#include "shell/coins/gold_counter.h"
#include "shell/coins/gold_gainer.h"
#include "shell/content/download_manager.h"
#include "shell/sound/sfx.h"
#include "shell/transitions/loading_screen.h"
#include "shell/util/singleton.h"
#include "shell/windows/popup_panel.h"
#include "story/cutscenes/cut_scene_manager.h"
#include "story/engine/location.h"
#include "story/engine/story_mod_controller.h"
#include "story/finale/final_screen_ovia.h"
#include "story/finale/finish_window.h"
#include "story/map/cloud.h"
#include "story/map/scroll/road_map_scroll.h"
#include "story/map/towers/show_towers.h"
#include "story/rewards/achievement_data_base.h"
#include "story/tutorial/tuto_part.h"
#include "story/tutorial/tutor_brain.h"

namespace wenla {

using AddressableLoading::DownloadManager;

namespace {

constexpr float kSettleSeconds = 0.5f;
constexpr float kCenteringSeconds = 1;
/// From one end of the map to the other.
constexpr float kSweepSeconds = 5;
/// A tower is in easy reach within this share of the way from the view's middle to its edge.
constexpr float kEasyReach = 0.5f;
// Clouds start at x -7 and end at x 7, so at the default speed of 1 a crossing takes about 14
// seconds.
constexpr float kCloudEdge = 7;
/// Clouds keep this far from the middle of the view.
constexpr float kCloudGap = 2;

// The instance has to exist outside story mode too: StartUp subscribes through it whatever
// InStoryMod says.
StoryModController& Story() {
    return *StoryModController::Instance;
}

// Picks by place in the list, not by the highest level, so towers of one kind must stand in order
// of rising level. With levels 0, 1 and 2 and a `level` of 1, the first two match and the second
// is returned. Without a match the result is empty.
template <class Kind>
Ref<Tower> LastUpToLevel(const std::vector<Ref<Tower>>& towers, int level) {
    Ref<Tower> last;
    for (const Ref<Tower>& tower : towers) {
        if (const Ref<Kind> kind = tower.As<Kind>(); kind && kind->level <= level) {
            last = tower;
        }
    }
    return last;
}

void PointHintAt(const Ref<Tower>& tower) {
    if (tower && HintProvider::Instance) {
        HintProvider::Instance->RegisterHint(tower->Owner());
    }
}

} // namespace

void TowerSet::Describe(TypeTable<TowerSet>& type) {
    type.Required("towers", &TowerSet::towers).Field("hiddenTowers", &TowerSet::hiddenTowers);
}

void RoadMapManager::Describe(TypeTable<RoadMapManager>& type) {
    type.Required("UICanvas", &RoadMapManager::UICanvas)
        .Required("mapRoadMapScroll", &RoadMapManager::mapRoadMapScroll)
        .Required("towerSets", &RoadMapManager::towerSets)
        .Field("towers", &RoadMapManager::towers)
        .Required("modelShowLocation", &RoadMapManager::modelShowLocation)
        .Required("rewardRoomLocation", &RoadMapManager::rewardRoomLocation)
        .Field("rewardTower", &RoadMapManager::rewardTower)
        .Field("tapSound", &RoadMapManager::tapSound)
        .Required("popup", &RoadMapManager::popup)
        .Required("finishWindow", &RoadMapManager::finishWindow)
        .Required("lastCutScenePanel", &RoadMapManager::lastCutScenePanel)
        .Field("tutoParts", &RoadMapManager::tutoParts)
        .Required("blockPanel", &RoadMapManager::blockPanel)
        .Required("fakeButton", &RoadMapManager::fakeButton)
        .Required("fullBlockPanel", &RoadMapManager::fullBlockPanel)
        .Required("clouds", &RoadMapManager::clouds)
        .Field("minCloudDelay", &RoadMapManager::minCloudDelay)
        .State("CanClick", &RoadMapManager::CanClick)
        .Operation("SpawnCloud", &RoadMapManager::SpawnCloud)
        .Operation("DebugUpdateTowerSet", &RoadMapManager::DebugUpdateTowerSet)
        // The towers ask for it as they start.
        .Order(-1);
}

// InitAllTowers casts these towers to ModelShowTower and uses the result without a test, so the
// content has to keep this rule.
void RoadMapManager::Validate(ContentCheck& check) const {
    for (const TowerSet& set : towerSets) {
        for (const Ref<Tower>& tower : set.towers) {
            check.Expect(!tower->CorrespondsLocation(modelShowLocation) || tower.As<ModelShowTower>(),
                         "{} stands for the model show, so it must be a ModelShowTower", tower->Name());
        }
    }
}

void RoadMapManager::OnWake() {
    ClaimSingleton(inst, *this);
}

void RoadMapManager::OnStart() {
    TutorBrain::inst().OnTutorStarted.Add(*this, &RoadMapManager::ActivateTutoPart);
    // This flag is read by CheckEnterAvailable and InitiatedTowerClicked, which stop holding the
    // player while it is set.
    DownloadManager::Instance->OnLocationDownloadFailed.Add(*this, [this] { downloadAttemptFailed_ = true; });
    DownloadManager::Instance->OnPackDownloadSucceed.Add(*this, [this] { downloadAttemptFailed_ = false; });
    CutSceneManager::OnCutSceneStarted.Add(*this, [this] { ShowUI(false); });
    CutSceneManager::OnCutSceneFinished.Add(*this, [this] { ShowUI(true); });
    // StartUp takes this back once the towers are set up and the view is in place.
    LoadingScreen::Instance->SubscribeInitObj(*this);
    cam = Camera::Main();
    StartRoutine(StartUp());
}

void RoadMapManager::OnUpdate() {
    // Stops at zero, which is the value that lets SpawnCloud work again.
    timeToCloud_ = Max(0.f, timeToCloud_ - Time::Delta());
}

Routine RoadMapManager::StartUp() {
    co_await NextFrame();
    co_await NextFrame();
    // Outside story mode the map uses set 0. This must come before the GetTower call below, which
    // searches the list filled here.
    InitAllTowers(StoryModController::InStoryMod() ? Story().CurrentProgressData.currentLocationSet : 0);
    co_await Seconds(kSettleSeconds);

    // Reading the flag also clears it, so one request affects one visit. The time of 0 makes
    // CenterOn jump at once instead of scrolling.
    if (std::exchange(*LoadLastLocation, false)) {
        if (const Ref<Tower> last = GetTower(Story().lastLocation)) {
            mapRoadMapScroll->CenterOn(last->GetTargetPosition(), 0);
        }
    }
    // Subscribed after the towers are set up, so that UpdateTower searches the active set.
    Story().onLocationUpdate.Add(*this, &RoadMapManager::UpdateTower);
    LoadingScreen::Instance->UnsubscribeInitObj(*this);
    if (StoryModController::InStoryMod()) {
        PayPendingCoins();
        TryToActivateHint();
    }
}

// The coins are shown through the gainer before the counter confirms them. With a `debet` of zero
// or less nothing happens.
void RoadMapManager::PayPendingCoins() {
    GoldCounter& counter = GoldCounter::Inst();
    if (counter.debet() > 0) {
        GoldGainer::Instance->GainGold(counter.debet());
        counter.Confirm();
    }
}

// No hint is given while a forced entry waits for its tap or the story has a forced location, as
// the player is then steered by other means.
void RoadMapManager::TryToActivateHint() {
    if (!fakeButton->Owner().IsActive() && !Story().GetForcedLocation()) {
        PointHintAt(GetTower(Story().GetTargetLocation()));
    }
}

// One tower in its unlock animation is enough to refuse taps on the whole map.
bool RoadMapManager::AcceptsTaps() const {
    for (const Ref<Tower>& tower : towers) {
        if (tower->InUnlockAnimation) {
            return false;
        }
    }
    return !StoryModController::IsBusy();
}

// Tests for a drag by the player, not for an automatic scroll; CanClickUI does the reverse.
bool RoadMapManager::CanClick() const {
    return AcceptsTaps() && !mapRoadMapScroll->moving;
}

bool RoadMapManager::CanClickUI() const {
    return AcceptsTaps() && !mapRoadMapScroll->autoScrolling;
}

// The two shared locations are settled by level first: with show towers of levels 0, 1 and 2 and a
// competition level of 5, the tower of level 2 is taken. If that finds nothing, or outside story
// mode, the first tower in the list that corresponds is returned, or an empty reference if there
// is none.
Ref<Tower> RoadMapManager::GetTower(const Ref<Location>& location) const {
    Ref<Tower> byLevel;
    if (StoryModController::InStoryMod() && location == modelShowLocation) {
        byLevel = LastUpToLevel<ModelShowTower>(towers, Story().GetCompetitionLevel());
    } else if (StoryModController::InStoryMod() && location == rewardRoomLocation) {
        if (const Achievement* current = AchievementDataBase::Instance().CurrentAchievement()) {
            byLevel = LastUpToLevel<RewardTower>(towers, current->id);
        }
    }
    if (byLevel) {
        return byLevel;
    }
    for (const Ref<Tower>& tower : towers) {
        if (tower->CorrespondsLocation(location)) {
            return tower;
        }
    }
    return {};
}

bool RoadMapManager::CheckEnterAvailable(const Ref<Location>& location) {
    // An empty result is not kept, so the search is repeated at the next call until a tower is
    // found.
    if (!directedTower_) {
        directedTower_ = GetTower(Story().GetForcedLocation());
    }
    if (!directedTower_ || directedTower_->CorrespondsLocation(location)) {
        return true;
    }
    // Stands before the download test, so a failed download does not lift the steering to the
    // reward tower.
    if (directedTower_ == rewardTower) {
        CutSceneManager::Instance->RunGoToRewardCutScene();
        return false;
    }
    if (downloadAttemptFailed_) {
        return true;
    }
    // The follow-up is added only if the call returns true; otherwise it would wait for some other
    // cut scene and move the player after that one.
    if (CutSceneManager::Instance->RunOtherPlaceCutScene()) {
        CutSceneManager::OnCutSceneFinished.AddOnce(*this, &RoadMapManager::MovePlayerAfterCutScene);
    }
    return false;
}

void RoadMapManager::MovePlayerAfterCutScene() {
    // Drops this handler, so that later cut scenes do not move the player again.
    CutSceneManager::OnCutSceneFinished.Remove(*this, &RoadMapManager::MovePlayerAfterCutScene);
    // The tower was stored earlier and the story's forced location may have changed since; in that
    // case the player is left alone.
    if (directedTower_->CorrespondsLocation(Story().GetForcedLocation())) {
        ForceEnterTower(directedTower_->correspondingLocation);
    }
}

void RoadMapManager::TravelTo(const Ref<Location>& location, Callback<> onArrive) {
    if (const Ref<Tower> tower = GetTower(location)) {
        mapRoadMapScroll->CenterOn(tower->GetTargetPosition(), kCenteringSeconds, std::move(onArrive));
        return;
    }
    Log::Warning("The map has no tower for {}", location ? location->Name() : "no location");
    // Still called, so that a caller waiting for the arrival can go on.
    onArrive();
}

void RoadMapManager::UpdateTower(const Ref<Location>& location) {
    const Ref<Tower> tower = GetTower(location);
    if (!tower) {
        return;
    }
    // Set before the scroll begins, so AcceptsTaps refuses taps on the way to the tower and not
    // just during its unlocking.
    tower->InUnlockAnimation = true;
    const auto unlock = [tower] {
        tower->Unlock();
        PointHintAt(tower);
    };
    mapRoadMapScroll->CenterOn(tower->GetTargetPosition(), kCenteringSeconds, {*this, unlock});
}

void RoadMapManager::ForceEnterTower(const Ref<Location>& location) {
    if (!location) {
        return;
    }
    HintProvider::DropHint();
    const Ref<Tower> tower = GetTower(location);
    if (!tower) {
        return;
    }
    // Switched on only after both tests above: without a tower no fake button would appear, and
    // the player would be stuck behind the panel.
    blockPanel->SetActive(true);
    // On a long map "centred" can still be off the screen, where the blocked player could never tap it.
    const Vec2 place = tower->GetTargetPosition();
    // With a half view 5 high, the reach is 2.5: a tower 2 above the middle can be entered where
    // it is, one 3 above needs a scroll.
    const bool inReach = Abs(place.y - cam->Position().y) < cam->HalfView().y * kEasyReach;
    const bool isThere = inReach && mapRoadMapScroll->Centered(place);
    const Callback<> enter{*this, [this, tower] { InitiateTowerEnter(*tower); }};
    if (isThere) {
        // A glide that went on would carry the tower away from the fake button, which is placed
        // once and does not follow the camera.
        mapRoadMapScroll->StopDragging();
        enter();
    } else {
        mapRoadMapScroll->CenterOn(place, kCenteringSeconds, enter);
    }
}

// Makes the fake button stand in for the tower: its click goes to Tower::Click, and the tower's
// answer comes back through `onTowerPressed`. `towerToEnter_` must be set before PlaceFakeButton,
// which reads it.
void RoadMapManager::InitiateTowerEnter(Tower& tower) {
    towerToEnter_ = tower;
    SelectTower(tower);
    PlaceFakeButton();
    fakeButton->Owner().SetActive(true);
    // Clears the listener of an earlier target, which would otherwise be clicked along with this
    // one.
    fakeButton->onClick.RemoveAll();
    fakeButton->onClick.Add(tower, &Tower::Click);
    tower.onTowerPressed.AddOnce(*this, &RoadMapManager::InitiatedTowerClicked);
}

void RoadMapManager::PlaceFakeButton() const {
    fakeButton->SetPosition(cam->WorldToScreen(towerToEnter_->GetTargetPosition()));
}

// A press without success leaves the block in place, unless a download has failed: then the player
// is let go.
void RoadMapManager::InitiatedTowerClicked(bool success) {
    if (success || downloadAttemptFailed_) {
        FinishTargetingTower();
    }
}

// May be called when no entry is waiting, as SweepToSet does; it then just hides the panel and the
// button.
void RoadMapManager::FinishTargetingTower() {
    if (const Ref<Tower> tower = std::exchange(towerToEnter_, nullptr)) {
        tower->onTowerPressed.Remove(*this);
    }
    blockPanel->SetActive(false);
    fakeButton->Owner().SetActive(false);
}

void RoadMapManager::SelectTower(Tower& tower) {
    // Clearing all first keeps at most one tower of the list selected.
    DeselectAllTowers();
    Sfx::Play(tapSound);
    tower.SetSelected(true);
}

void RoadMapManager::DeselectAllTowers() {
    for (const Ref<Tower>& tower : towers) {
        tower->SetSelected(false);
    }
}

// The new tower takes the old one's place in the list, which keeps the order that LastUpToLevel
// depends on. `from` must be in the list.
void RoadMapManager::ReplaceTower(Tower& from, Tower& to) {
    towers.at(IndexOf(towers, &from)) = to;
    from.DisableTower();
    to.EnableTower();
    to.UpdateLock();
}

// Does not disable the towers of an earlier set; SweepToSet does that before it calls this.
void RoadMapManager::InitAllTowers(int set) {
    const TowerSet& chosen = towerSets.at(set);
    // A copy, so adding the hidden towers below leaves the set itself unchanged.
    towers = chosen.towers;
    int showLevel = 0;
    for (const Ref<Tower>& tower : chosen.towers) {
        if (tower->CorrespondsLocation(modelShowLocation)) {
            // Numbers the show towers in list order, whatever stands between them: cafe, show,
            // college, show gives levels 0 and 1. GetTower compares these with the competition
            // level.
            tower.As<ModelShowTower>()->level = showLevel++;
        }
        tower->EnableTower();
        tower->UpdateLock();
    }
    for (const Ref<Tower>& tower : chosen.hiddenTowers) {
        tower->EnableTower();
        tower->HideMark();
        towers.push_back(tower);
    }
}

void RoadMapManager::UpdateTowerSet(int set, Callback<> onComplete) {
    StartRoutine(SweepToSet(set, std::move(onComplete)));
}

Routine RoadMapManager::SweepToSet(int set, Callback<> onComplete) {
    // Marks are taken from the end of this copy, while `towers` stays whole for the disabling
    // below.
    std::vector<Ref<Tower>> marked = towers;
    const auto hideLast = [&marked] {
        marked.back()->HideMark();
        marked.pop_back();
    };
    // Spreads the hiding evenly over the sweep. Four towers give 0.2, so the last mark goes at a
    // progress of about 0.2, the next at 0.4, then 0.6 and 0.8.
    const float hideInterval = 1.f / static_cast<float>(Count(marked) + 1);
    fullBlockPanel->SetActive(true);
    FinishTargetingTower();
    mapRoadMapScroll->StopDragging();

    const float start = mapRoadMapScroll->NowPoint();
    // A shorter way takes less time: from point 0.5 the sweep lasts 2.5 seconds. From point 0 it
    // lasts 0, and the division in the loop gives infinity or not a number, which ends the loop
    // after one frame.
    const float seconds = kSweepSeconds * Clamp01(start);
    for (float progress = 0; progress <= 1; progress += Time::Delta() / seconds) {
        if (!marked.empty() && hideInterval * static_cast<float>(Count(marked)) >= 1 - progress) {
            hideLast();
        }
        mapRoadMapScroll->ShowPoint(Lerp(start, 0.f, progress));
        co_await NextFrame();
    }
    // The last step can jump past a progress of 1, so the end point is set here.
    mapRoadMapScroll->ShowPoint(0);
    // The loop hides at most one mark a frame, so a short sweep or slow frames can leave some
    // over.
    while (!marked.empty()) {
        hideLast();
    }
    co_await Seconds(kSettleSeconds);

    // Must come before InitAllTowers, which replaces the list and with it the way to reach the old
    // towers.
    for (const Ref<Tower>& tower : towers) {
        tower->DisableTower();
    }
    InitAllTowers(set);
    fullBlockPanel->SetActive(false);
    onComplete();
}

void RoadMapManager::ShowUI(bool show) {
    UICanvas->SetEnabled(show);
}

void RoadMapManager::ShowPopUp(const std::string& text) {
    popup->SetText(text);
    popup->Show();
}

// Starts the first part with this name. An unknown name changes nothing, and a hint on show stays.
void RoadMapManager::ActivateTutoPart(const std::string& name) {
    for (const Ref<TutoPart>& part : tutoParts) {
        if (part->myName == name) {
            HintProvider::DropHint();
            part->SetEnabled(true);
            part->Owner().SetActive(true);
            return;
        }
    }
}

void RoadMapManager::PayFinishReward(int coins, Callback<> onComplete) {
    finishWindow->PayFinalReward(coins, std::move(onComplete));
}

void RoadMapManager::PlayFinishAnimation() {
    lastCutScenePanel->Show();
}

void RoadMapManager::SpawnCloud() {
    if (timeToCloud_ > 0 || StoryModController::IsBusy()) {
        return;
    }
    timeToCloud_ = minCloudDelay;
    const Ref<Cloud> look = ListExtensions::GetRandomItem(clouds);
    // The cloud flies above or below the middle with equal chance. With the camera at y 10 and a
    // half view 5 high, it gets a y from 12 to 15 or from 5 to 8.
    const float distance = Random::Float(kCloudGap, cam->HalfView().y);
    const float y = cam->Position().y + (Random::Float() > 0.5f ? distance : -distance);
    Cloud& cloud = World::Instantiate(*look);
    cloud.SetPosition({-kCloudEdge, y});
    cloud.rightBoard = {kCloudEdge, y};
}

} // namespace wenla
