/*
 * Runs the dress-up room from loading to leaving. Once the items are preloaded, the doll is set up
 * under the loading cover, the category buttons are built, and the cover is released. CheckOutfit
 * must follow a change of outfit, because the ways out to the show and the map read its last
 * result and not the doll. What the show button does hangs on a stored state, which
 * CheckModelShowAvailability has to work out again when the story moves on. The room's other
 * components reach this one through Instance.
 */
#include "dressup/room/game_dress_up.h"

#include "ads/i_ads_service.h"
#include "dressup/camera_manager.h"
#include "dressup/doll/check_item_complect.h"
#include "dressup/doll/doll.h"
#include "dressup/doll/doll_undo_redo.h"
#include "dressup/panels/background_selector.h"
#include "dressup/panels/color_panel.h"
#include "dressup/panels/panel_un_equip.h"
#include "dressup/panels/room_notices.h"
#include "dressup/quests/quest_system.h"
#include "dressup/quests/style_tracking_panel.h"
#include "dressup/room/back_to_city_button.h"
#include "dressup/room/button_show_hide_window.h"
#include "dressup/room/buttons_groups_manager.h"
#include "dressup/room/buttons_wardrobe_manager.h"
#include "dressup/room/group_icon_getter.h"
#include "dressup/room/transfer_model_show_cloth.h"
#include "dressup/wardrobe/colorized_sprite.h"
#include "dressup/wardrobe/equippable_item.h"
#include "engine/assets/assets.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/container.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"
#include "shell/content/download_manager.h"
#include "shell/content/sprites/asset_preloader.h"
#include "shell/input/touch_screen.h"
#include "shell/rate/dialog_rate_game.h"
#include "shell/rate/save_rate_manager.h"
#include "shell/save/prefs.h"
#include "shell/sound/sound_manager.h"
#include "shell/transitions/loading_screen.h"
#include "shell/util/singleton.h"
#include "story/cutscenes/cut_scene_follow_activation.h"
#include "story/cutscenes/cut_scene_manager.h"
#include "story/engine/story_mod_controller.h"
#include "story/rewards/achievement_data_base.h"
#include "story/tutorial/check_need_items_slot_equipped.h"
#include "story/tutorial/tutor_brain.h"
#include "story/tutorial/tutorial_tmp.h"

namespace wenla {

using AddressableLoading::DownloadManager;

namespace {

using Cover = LoadingScreen::ScreenStyle;
using BeforeLoad = LoadingScreen::AddOption;

constexpr const char* kShowScene = "ModelShow";
constexpr const char* kMapScene = "RoadMap";

// Also true inside the story once its main part is complete, so it is not simply the opposite of
// InStoryMod.
bool IsFreeToPlay() {
    return !StoryModController::InStoryMod() || Prefs::MainStoryComplete();
}

/// Of equal orders, the first one met.
Ref<SpriteRenderer> TopSpriteAt(Vec2 worldPoint) {
    Ref<SpriteRenderer> top;
    for (const Ref<Collider>& hit : Physics::AtPoint(worldPoint)) {
        // A hit without a sprite is passed over, and if no hit has one the result is null.
        const Ref<SpriteRenderer> renderer = hit->Owner().FindBelow<SpriteRenderer>();
        if (renderer && (!top || renderer->order > top->order)) {
            top = renderer;
        }
    }
    return top;
}

} // namespace

void GameDressUp::Describe(TypeTable<GameDressUp>& type) {
    type.Required("bGM", &GameDressUp::bGM)
        .Required("bWM", &GameDressUp::bWM)
        .Required("styleTrackPanel", &GameDressUp::styleTrackPanel)
        .Required("touchScreen", &GameDressUp::touchScreen)
        .Required("questSystem", &GameDressUp::questSystem)
        .Required("popupUnequipQ", &GameDressUp::popupUnequipQ)
        .Required("colorPanel", &GameDressUp::colorPanel)
        .Required("checkComplect", &GameDressUp::checkComplect)
        .Required("groupIconGetter", &GameDressUp::groupIconGetter)
        .Required("tutorialCaller", &GameDressUp::tutorialCaller)
        .Required("slideButton", &GameDressUp::slideButton)
        .Required("fashionShowActive", &GameDressUp::fashionShowActive)
        .Required("fashionShowNoActive", &GameDressUp::fashionShowNoActive)
        .Required("buttonBackCity", &GameDressUp::buttonBackCity)
        .Required("nakedPanel", &GameDressUp::nakedPanel)
        .Required("panelSameItems", &GameDressUp::panelSameItems)
        .Required("storyNotComlitedPanel", &GameDressUp::storyNotComlitedPanel)
        .Required("panelNoHaveModey", &GameDressUp::panelNoHaveModey)
        .Required("panelContinuePlay", &GameDressUp::panelContinuePlay)
        .Required("panelRateGame", &GameDressUp::panelRateGame)
        .Required("bgSelector", &GameDressUp::bgSelector)
        .Field("interfaceCutSceneFollowers", &GameDressUp::interfaceCutSceneFollowers)
        .Field("itemsOpenedinitially", &GameDressUp::itemsOpenedinitially)
        .Required("blockScreen", &GameDressUp::blockScreen)
        .Required("btnColor", &GameDressUp::btnColor)
        .Required("dressUpSound", &GameDressUp::dressUpSound)
        .Field("onlyInFreeDressUp", &GameDressUp::onlyInFreeDressUp)
        .State("gameType", &GameDressUp::gameType)
        .State("modelShowButtonState", &GameDressUp::modelShowButtonState_)
        .Inject(&GameDressUp::ads_)
        .Operation("PressFashionShow", &GameDressUp::PressFashionShow)
        .Operation("PressButtonGoCity", &GameDressUp::PressButtonGoCity)
        .Operation("ColorItemUse", &GameDressUp::ColorItemUse)
        .Operation("ResetDollItems", &GameDressUp::ResetDollItems)
        .Operation("StartStory", &GameDressUp::StartStory)
        .Operation("PressGroupSlideButton", &GameDressUp::PressGroupSlideButton)
        .Operation("MoveCameraToDefault", &GameDressUp::MoveCameraToDefault)
        .Operation("SetBlockScreen", &GameDressUp::SetBlockScreen)
        .Operation("ShowPanelContinuePlay", &GameDressUp::ShowPanelContinuePlay)
        .Operation("UnlockFashionShowWithAnim", &GameDressUp::UnlockFashionShowWithAnim)
        .Operation("GoToModelShowAlert", &GameDressUp::GoToModelShowAlert);
}

float GameDressUp::GetScreenModeficator() {
    constexpr float kTallPhone = 0.45f;
    constexpr float kTablet = 0.75f;
    // The width over the height, placed between the two: 1200 by 2000 is 0.6, halfway from 0.45 to
    // 0.75, and gives 0.5.
    return InverseLerp(kTallPhone, kTablet, Screen::Size().x / Screen::Size().y);
}

// Searches once and keeps what it finds, inactive dolls included. With no doll of the DressUp type
// it logs an error and returns null, and the next call searches again.
Ref<Doll> GameDressUp::DollInGame() {
    if (!doll_) {
        // A cut scene may have brought a doll of its own.
        for (const Ref<Doll>& doll : World::FindAll<Doll>(Search::IncludeInactive)) {
            if (doll->dollType == Doll::DollType::DressUp) {
                return doll_ = doll;
            }
        }
        Log::Error("Doll is Null!");
    }
    return doll_;
}

// Starting.

void GameDressUp::OnWake() {
    if (!ClaimSingleton(Instance, *this)) {
        Log::Error("Multiple singleton initialization {}", Name());
    }
}

void GameDressUp::OnEnabled() {
    touchScreen->OnTouchDownEvent.AddOnce(*this, &GameDressUp::HandleOnTouchDownEvent);
}

void GameDressUp::OnDisabled() {
    // The touch screen may be gone already when the scene is torn down.
    if (touchScreen) {
        touchScreen->OnTouchDownEvent.Remove(*this);
    }
    // Only the holder clears it, so disabling a second room leaves the first one's Instance in
    // place.
    if (Instance == this) {
        Instance = {};
    }
}

void GameDressUp::OnStart() {
    DownloadManager::Instance->OnDressUpDownloadFailed.Add(*this, &GameDressUp::ConfirmFailedAttempt);
    // The room holds the cover until the doll can take over. This comes before the preload is
    // asked for, as the preload's callback is what releases the hold.
    LoadingScreen::Instance->SubscribeInitObj(*this);
    DownloadManager::Instance->PreloadDressUpItems({*this, &GameDressUp::InitDressUp});
    Assets::Sweep();
}

void GameDressUp::OnDestroyed() {
    if (DownloadManager::Instance) {
        DownloadManager::Instance->ReleaseDressUp();
    }
}

void GameDressUp::InitDressUp() {
    // In this order, or the cover would lift on an undressed doll.
    LoadingScreen::Instance->SubscribeInitObj(*DollInGame());
    LoadingScreen::Instance->UnsubscribeInitObj(*this);
    // The other half of HideInterface: what is hidden for a cut scene comes back when the cut
    // scene has finished.
    CutSceneManager::OnCutSceneFinished.Add(*this, &GameDressUp::ShowInterface);
    StartRoutine(StartingDressUp());
}

// The order matters: the doll is initialised before StartDressUp builds buttons from its groups,
// and its hold on the cover is given up last, when the room is ready to be seen.
Routine GameDressUp::StartingDressUp() {
    co_await NextFrame();
    CheckModelShowAvailability();
    DollInGame()->InitDoll();
    if (BundleSaveItemInScene::Instance) {
        BundleSaveItemInScene::Instance->LoadItemInCache();
    }
    StartDressUp();
    LoadingScreen::Instance->UnsubscribeInitObj(*DollInGame());
}

void GameDressUp::StartDressUp() {
    constexpr float kAtOnce = 0.01f;
    if (IsFreeToPlay()) {
        // Kept so that StartGameWithDoll does not put the reminder of the unfinished story on top
        // of the rating window.
        rateWindowShown_ = panelRateGame->CheckDateAndShow();
    }
    if (StoryModController::InStoryMod() && StoryModController::Instance->IsPlayerForcedToMap()) {
        HelpToExit();
    }
    CameraManager::Instance->MoveToDeafultPosition({}, kAtOnce);
    SoundManager::Instance->PlayMusic(dressUpSound);
    StartGameWithDoll(GameType::FreeDressUp);
}

void GameDressUp::StartGameWithDoll(GameType gType) {
    const bool inStory = StoryModController::InStoryMod();
    // The story overrides the type asked for: StartDressUp passes FreeDressUp, yet with the story
    // on the room runs as Story.
    gameType = inStory ? GameType::Story : gType;
    buttonBackCity->Owner().SetActive(inStory);
    for (const Ref<SceneObject>& object : onlyInFreeDressUp) {
        object->SetActive(!inStory);
    }
    bgSelector->Initiate(BackgroundName::HomeFirst);
    bWM->SetActiveWindow(false);
    bGM->SetActiveWindow(true);
    bGM->CreateButtons(*DollInGame()->dollGroups, gameType);

    const DateTime today = Time::WallClock().Date();
    // Asked at most once per calendar day, not per 24 hours: shown at 23:50, it may come again at
    // 00:10. The date is stored as the panel opens, whatever she answers.
    if (gameType == GameType::FreeDressUp && !rateWindowShown_ && !Prefs::MainStoryComplete() &&
        SaveRateManager::ContinueStoryAskDate().Date() != today) {
        SaveRateManager::SetContinueStoryAskDate(today);
        storyNotComlitedPanel->Show();
    }
    DollInGame()->SetTerrableFace(inStory);
}

// The first case that fits wins, so the order of the tests is the rule. With the show not yet
// opened by the story and a reward waiting, the state is LockedByStoryProgress and not
// RewardReady; at the story's show time it is Available whatever the rest say. This only stores
// the state: the button's look changes with the next ButtonShowActive.
void GameDressUp::CheckModelShowAvailability() {
    const Ref<StoryModController> story = StoryModController::Instance;
    if (!StoryModController::InStoryMod() || story->ModelShowTime()) {
        modelShowButtonState_ = ModelShowButtonState::Available;
    } else if (!story->CurrentProgressData.modelShowAvailable) {
        modelShowButtonState_ = ModelShowButtonState::LockedByStoryProgress;
    } else if (story->IsPlayerForcedToMap()) {
        modelShowButtonState_ = ModelShowButtonState::ForcedToOtherLocation;
    } else if (AchievementDataBase::Instance().CanReceive()) {
        modelShowButtonState_ = ModelShowButtonState::RewardReady;
    } else {
        modelShowButtonState_ = ModelShowButtonState::Available;
    }
}

// Dressing.

void GameDressUp::CheckOutfit() {
    checkComplect->Check(*DollInGame());
    bWM->ChechSelectedAllButton();
    // Without a part to colour on the item put on last, the button goes. With one, it is left as
    // it was, not brought up.
    if (!ColorablePart()) {
        ShowButtonColor(false);
    }
}

std::vector<StyleSlots> GameDressUp::GetStylesInSlot(Slot slot) {
    for (const Ref<EquippableItem>& item : DollInGame()->GetEquipedPrefItems()) {
        // An item may need several slots but answers only for the first. One that needs slots A
        // and B, in that order, is found for A and not for B, so its styles are not counted twice.
        // A slot that no item answers for gives an empty list.
        if (IndexOf(item->neededSlots, slot) == 0) {
            return item->styleSlots;
        }
    }
    return {};
}

// Goes from the screen point to the world point, to the top sprite there, to the item that sprite
// belongs to. The doll has to confirm that she wears it before it is dereferenced. A tap only
// opens the question; nothing is taken off here.
void GameDressUp::HandleOnTouchDownEvent(Vec2 tapPos) {
    const Ref<SpriteRenderer> sprite = TopSpriteAt(CameraManager::Cam()->ScreenToWorld(tapPos));
    const Ref<EquippableItem> copy = EquippableItem::GetEquippableItemToWhichSpriteBelongs(sprite);
    if (DollInGame()->HasDisplayedItemEquipped(copy) && CanUnequipItemWithoutReplacement(copy)) {
        ShowPanelUnequip(*copy);
    }
}

bool GameDressUp::CanUnequipItemWithoutReplacement(const Ref<EquippableItem>& copy) {
    // She could not put it on again.
    const Ref<EquippableItemGroup> group = DollInGame()->GetDisplayedItemGroup(copy);
    // This holds in the story only: elsewhere a locked group does not keep its item on, and the
    // doll's own rule decides alone. An item without a group goes straight to that rule too.
    if (StoryModController::InStoryMod() && group && Prefs::CheckGroupLocking(*group)) {
        return false;
    }
    return DollInGame()->CheckItemCanUnequip(copy);
}

// Null if no item is remembered as the last one put on, and also if that item has no part to
// colour. Callers treat both alike.
Ref<ColorizedSprite> GameDressUp::ColorablePart() {
    const Ref<EquippableItem> copy = DollInGame()->lastEqiped;
    return copy ? copy->colorizedSprite : nullptr;
}

void GameDressUp::ColorItemUse() {
    if (const Ref<ColorizedSprite> part = ColorablePart()) {
        colorPanel->PrepareImage(*part);
    }
}

void GameDressUp::ResetDollItems() {
    // Comes before the reset, so that the reset counts as a new action in the undo history.
    DollUndoRedo::Inst().BeginNewAction();
    DollInGame()->ResetDollSpecificItems(IsFreeToPlay());
    CheckOutfit();
    if (TutorBrain::inst().tutorPause) {
        ads_->ShowInterstitial({});
    }
}

// The room's controls.

void GameDressUp::StartStoryTutor(TutorName tutor) {
    // Nothing below sets this back, and LoadRoadMap reads it to leave out the ad on the way to the
    // map.
    tutorStarted = true;
    if (tutor == TutorName::ModelShow) {
        // Read as the wardrobe list fills a row, so it takes effect on rows filled from now on,
        // not on those already showing.
        showItemsWithNeedStyles = true;
    }
    StartRoutine(TutorBrain::inst().StartTutor(tutor));
    tutorialCaller->ShowTutorial(tutor);
}

void GameDressUp::HelpToExit() const {
    buttonBackCity->TrackNeedForHelp();
}

void GameDressUp::PressGroupSlideButton() const {
    slideButton->PressButton();
}

void GameDressUp::SlideMenueButtonsAndDo(Callback<> OnComplite) const {
    // With the menu away already, the callback runs at once, inside this call. Otherwise it waits
    // for the slide, and if the camera is moving the press is dropped and it does not run at all.
    if (slideButton->state) {
        OnComplite();
    } else {
        slideButton->PressButton(std::move(OnComplite));
    }
}

void GameDressUp::MoveCameraToDefault() const {
    if (!CameraManager::Instance->inDeafult) {
        CameraManager::Instance->MoveToDeafultPosition();
    }
}

void GameDressUp::ButtonShowActive(bool active) const {
    // The two objects are opposites, so one of them is on show after every call: passing false
    // brings up the inactive one and does not hide both.
    const bool usable = active && modelShowButtonState_ == ModelShowButtonState::Available;
    fashionShowActive->SetActive(usable);
    fashionShowNoActive->SetActive(!usable);
}

void GameDressUp::ShowButtonColor(bool flag) const {
    // In the story a request to show is granted only once the shop is available; a request to hide
    // needs no condition.
    btnColor->SetActive(flag && (!StoryModController::InStoryMod() ||
                                 StoryModController::Instance->CurrentProgressData.shopAvailable));
}

void GameDressUp::UnlockFashionShowWithAnim() {
    constexpr int kSwings = 10;
    // The flag is set first and the state worked out from it, or ButtonShowActive would still go
    // by the old state. This needs the story controller to exist.
    StoryModController::Instance->CurrentProgressData.modelShowAvailable = true;
    CheckModelShowAvailability();
    ButtonShowActive(true);
    Tweens::PunchScale(*fashionShowActive, {1, 1}, 1, kSwings, 0);
}

void GameDressUp::ShowPanelContinuePlay() const {
    panelContinuePlay->Show();
}

void GameDressUp::ShowPanelNoHaveMoney(Callback<> onPanelShow) const {
    panelNoHaveModey->ShowWindow(true, {}, true, std::move(onPanelShow));
}

void GameDressUp::ShowNackedPanel() const {
    nakedPanel->Show();
}

void GameDressUp::ShowSameItemsPanel() const {
    panelSameItems->Show();
}

void GameDressUp::ShowPanelUnequip(EquippableItem& unequippedItem) const {
    popupUnequipQ->Initiate(unequippedItem);
}

void GameDressUp::HideInterface() {
    for (const Ref<CutSceneFollowActivation>& follower : interfaceCutSceneFollowers) {
        follower->HideObject();
    }
}

void GameDressUp::ShowInterface() {
    for (const Ref<CutSceneFollowActivation>& follower : interfaceCutSceneFollowers) {
        follower->ShowObject();
    }
}

// Leaving.

void GameDressUp::PressFashionShow() {
    // Set when the departure begins, so further taps during the farewell cannot start a second
    // one.
    if (movingToModelShow_) {
        return;
    }
    switch (modelShowButtonState_) {
    case ModelShowButtonState::RewardReady:
        // The interface is hidden only if the cut scene really began; otherwise no finish would
        // follow to bring it back. The next case keeps the same rule.
        if (CutSceneManager::Instance->RunGoToRewardCutScene()) {
            HideInterface();
        }
        break;
    case ModelShowButtonState::ForcedToOtherLocation:
        if (CutSceneManager::Instance->RunOtherPlaceCutScene()) {
            HideInterface();
        }
        break;
    case ModelShowButtonState::LockedByStoryProgress:
        ShowPanelContinuePlay();
        break;
    case ModelShowButtonState::Available:
        LeaveForModelShow();
        break;
    }
}

// The obstacles are taken in order and only the first is dealt with: an incomplete outfit, then
// the same items, then items not yet downloaded. With none left, the room is blocked and the
// camera and music are wound down before the scene changes.
void GameDressUp::LeaveForModelShow() {
    constexpr float kMusicFadeSeconds = 0.7f;
    constexpr float kFarewellSeconds = 1;
    if (!checkComplect->complect) {
        ShowNackedPanel();
    } else if (checkComplect->sameItems) {
        ShowSameItemsPanel();
    } else if (!DownloadManager::Instance->DressUpDownloaded()) {
        // After a failed download the way back to the city is opened as well, so she need not wait
        // in the room for the show.
        if (downloadAttemptFailed_) {
            buttonBackCity->AllowButton();
        }
        DownloadManager::Instance->DressUpButtonPressed();
    } else {
        movingToModelShow_ = true;
        // The outfit was checked just now, and must not change on the way.
        SetBlockScreen(true);
        MoveCameraToDefault();
        SoundManager::Instance->SmoothStopMusic(kMusicFadeSeconds);
        // One second outlasts the 0.7 second fade, so the music has ended before the next scene is
        // asked for.
        Tweens::Timer(*this, kFarewellSeconds).OnComplete(*this, &GameDressUp::CreateModelShowSeq);
    }
}

// Goes to the show directly, without the panels and the farewell of LeaveForModelShow. The type
// passed gives way to Story here too.
void GameDressUp::StartCompetitionGame(GameType gType) {
    StartGameWithDoll(gType);
    DollInGame()->InitDoll();
    CheckOutfit();
    CreateModelShowSeq();
}

void GameDressUp::CreateModelShowSeq() {
    constexpr float kCoverSeconds = 0.5f;
    if (StoryModController::InStoryMod()) {
        StoryModController::Instance->MoveToLocation(kShowScene);
    }
    // A static holds the list, so it outlives this room and its doll when the scene changes.
    TransferModelShowCloth::dollItemsEquiped = DollInGame()->GetEquipedPrefItems();
    // Already set if she pressed the button, but StartCompetitionGame comes here without passing
    // LeaveForModelShow.
    movingToModelShow_ = true;
    SaveModelShowSet();
    LoadingScreen::Instance->LoadNewScene(kShowScene, Cover::Black, BeforeLoad::noAdd, kCoverSeconds);
}

void GameDressUp::SaveModelShowSet() {
    const Doll& doll = *DollInGame();
    // The colour window may still be open.
    doll.SaveDollData();
    Prefs::SaveModelShowItems({Prefs::GetDollSavedData(doll).value().equippedItems}, doll.id);
}

void GameDressUp::PressButtonGoCity() {
    if (!checkComplect->complect) {
        // The press is not ended here, as LoadRoadMap tests the outfit itself and stays in the
        // room while it is incomplete.
        ShowNackedPanel();
    }
    if (!inSecondTutor()) {
        if (!StoryModController::IsBusy()) {
            LoadRoadMap();
        }
    } else if (const Ref<CheckNeedItemsSlotEquipped> lesson = CheckNeedItemsSlotEquipped::Instance()) {
        // Runs when the camera has arrived and not at the press. The lesson may be gone by then,
        // so it is tested before it is asked whether its items are on.
        const auto leaveIfReady = [this, lesson] {
            if (lesson && lesson->Check()) {
                LoadRoadMap();
            }
        };
        CameraManager::Instance->MoveToDeafultPosition({*this, leaveIfReady});
    } else {
        LoadRoadMap();
    }
}

void GameDressUp::LoadRoadMap() const {
    // The last gate before the map, which all the branches of PressButtonGoCity rely on.
    if (checkComplect->complect) {
        LoadingScreen::Instance->LoadNewScene(
            kMapScene, Cover::Clouds, tutorStarted ? BeforeLoad::noAdd : BeforeLoad::interstitialSometimes);
    }
}

void GameDressUp::StartStory() {
    // Saved progress is taken up at once, without the download panel. A new story starts only in
    // that panel's callback, which captures nothing of the room and so does not need it to be
    // there still.
    if (Prefs::CurrentStoryProgress()) {
        StoryModController::Instance->LoadProgress();
        return;
    }
    DownloadManager::Instance->ShowFullDownloadPanel([] {
        StoryModController::Instance->StartNewStory();
        LoadingScreen::Instance->LoadNewScene(kScene, Cover::Clouds, BeforeLoad::interstitial);
    });
}

} // namespace wenla
