/*
 * Drives the visit from loading to the finish show. OnStart gathers the tools and, unless the
 * story holds it back, leads through StartingMiniGame to StartMiniGame, which announces the first
 * stage with NextStep. From then on each stage calls EndCurePart when it is full; that advances
 * numberNeedItem and opens the next stage, or books the reward and runs FinishingMiniGame after
 * the last. currentSequenceID names the present stage, and once it is "Finish" the visit accepts
 * no further starts or ends.
 */
#include "minigames/frame/table/mini_games_with_table.h"

#include "dressup/wardrobe/formuls.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "frame/cheats/cheat_service.h"
#include "minigames/frame/client/wenla_face.h"
#include "minigames/frame/cures/cure.h"
#include "minigames/frame/exits/early_exits.h"
#include "minigames/frame/table/mini_game_progress_bar.h"
#include "minigames/frame/table/salon_rules.h"
#include "minigames/frame/table/sequence_settings.h"
#include "minigames/frame/tools/game_item_on_scroll.h"
#include "minigames/frame/tray/frame_scroll_items.h"
#include "minigames/tasks/controllers/barber_shop_hairs.h"
#include "minigames/tasks/selection/selection_controller.h"
#include "shell/coins/gold_counter.h"
#include "shell/sound/sfx.h"
#include "shell/transitions/loading_screen.h"
#include "story/engine/story_mod_controller.h"
#include "story/rewards/achievement_data_base.h"

namespace wenla {

namespace {

/// Tools, tasks and highlights listen for the first stage from their own start on.
constexpr int kAfterAllOthers = 1000;

// The pauses of the finish show.
constexpr float kTrayLeavesSeconds = 1;
// Waited only when there is a face to cheer.
constexpr float kCheerLeadSeconds = 0.5f;
constexpr float kBeforeFanfareSeconds = 1.3f;
constexpr float kBeforeConfettiSeconds = 0.5f;
constexpr float kBeforeButtonSeconds = 1.3f;

} // namespace

void MiniGamesWithTable::Describe(TypeTable<MiniGamesWithTable>& type) {
    using Self = MiniGamesWithTable;
    type.Order(kAfterAllOthers)
        .Inject(&Self::cheatService_, false)
        .Field("cureSequence", &Self::cureSequence)
        .Field("gameColliders", &Self::gameColliders)
        .Field("curesToForceStart", &Self::curesToForceStart)
        .Required("frameScrollItems", &Self::frameScrollItems)
        .Field("sequenceSettings", &Self::sequenceSettings)
        .Field("newMiniGameProgressBar", &Self::newMiniGameProgressBar)
        .Required("returnToCityButton", &Self::returnToCityButton)
        .Field("winParticles", &Self::winParticles)
        .Field("wenlaFace", &Self::wenlaFace)
        .Field("lookPoint", &Self::lookPoint)
        .Field("barberShopHairs", &Self::barberShopHairs)
        .Field("selectionController", &Self::selectionController)
        .Field("dontCloseEyeOnCure", &Self::dontCloseEyeOnCure)
        .Field("onNextStep", &Self::onNextStep)
        .Field("onBeginDragEvent", &Self::onBeginDragEvent)
        .Field("onEndDragEvent", &Self::onEndDragEvent)
        .Field("onMiniGameFinished", &Self::onMiniGameFinished)
        .State("currentSequenceID", &Self::currentSequenceID)
        .State("numberNeedItem", &Self::numberNeedItem)
        .State("itemInHand", &Self::itemInHand)
        .State("Finished", &Self::Finished)
        .State("IsSequenceReady", &Self::IsSequenceReady)
        .Operation("PlayerStartCure", &Self::PlayerStartCure)
        .Operation("ForceStartCure", &Self::ForceStartCure)
        .Operation("EndCurePart", &Self::EndCurePart)
        .Operation("SetProgressBarValue", &Self::SetProgressBarValue)
        .Operation("BackAllGIOns", &Self::BackAllGIOns)
        .Operation("ChangeStateOfCurrentGions", &Self::ChangeStateOfCurrentGions)
        .Operation("PlayGionsAnimation", &Self::PlayGionsAnimation)
        .Operation("ActivateAllZone", &Self::ActivateAllZone)
        .Operation("DeactivateAllZone", &Self::DeactivateAllZone)
        .Operation("AddObjToCureObjInScene", &Self::AddObjToCureObjInScene)
        .Operation("DestroyObjectFromEvent", &Self::DestroyObjectFromEvent)
        .Operation("clearAllObjOnScene", &Self::clearAllObjOnScene);
}

void MiniGamesWithTable::Validate(ContentCheck& check) const {
    CheckSalonRules(*this, check);
}

// The found table is kept between calls. While there is none, each call searches again, so a table
// that appears later is still found.
Ref<MiniGamesWithTable> MiniGamesWithTable::inst() {
    static Ref<MiniGamesWithTable> table;
    if (!table) {
        table = World::Find<MiniGamesWithTable>(Search::IncludeInactive);
    }
    return table;
}

// The host is created at the first call, and again when the former one is gone, so callers should
// not keep the reference across scenes.
MiniGamesWithTable::CorRunner& MiniGamesWithTable::corRunner() {
    static Ref<CorRunner> runner;
    if (!runner) {
        runner = World::Create("MiniGamesCorutine").Add<CorRunner>();
    }
    return *runner;
}

Camera& MiniGamesWithTable::Cam() {
    if (!cam_) {
        cam_ = Camera::Main();
    }
    return *cam_;
}

Vec2 MiniGamesWithTable::ScreenToWorld(Vec2 screenPoint) {
    return Cam().ScreenToWorld(screenPoint);
}

// The first stage with the id wins. The pointer goes into cureSequence and is lost if that list is
// resized.
CuringPart* MiniGamesWithTable::GetSequenceByID(std::string_view id) {
    for (CuringPart& stage : cureSequence) {
        if (stage.sequenceDropID.id == id) {
            return &stage;
        }
    }
    return nullptr;
}

bool MiniGamesWithTable::IsSequenceReady() const {
    return frameScrollItems->Centered() && !frameScrollItems->nextDo->IsActiveInWorld();
}

void MiniGamesWithTable::OnStart() {
    if (!newMiniGameProgressBar) {
        newMiniGameProgressBar = World::Find<MiniGameProgressBar>(Search::IncludeInactive);
    }
    // A name for the time before the first stage; NextStep replaces it.
    currentSequenceID = kPreparing;
    for (const Ref<GameItemOnScroll>& tool : World::FindAll<GameItemOnScroll>(Search::IncludeInactive)) {
        AddGIOnS(*tool);
    }
    // Otherwise the story starts the visit, once its cut-scene is over.
    if (!StoryModController::InStoryMod() || StoryModController::Instance->CanMiniGameStart()) {
        StartingMiniGame();
    }
    if (cheatService_ && cheatService_->IsEnabled()) {
        if (const Ref<FinishButton> button = World::Find<FinishButton>(Search::IncludeInactive)) {
            button->Owner().SetActive(true);
        }
    }
}

void MiniGamesWithTable::StartingMiniGame() {
    Log::Info("StartingMinigames");
    if (LoadingScreen::Instance) {
        LoadingScreen::Instance->WaitForLoadComplete({*this, &MiniGamesWithTable::StartMiniGame});
    } else {
        StartMiniGame();
    }
}

void MiniGamesWithTable::StartMiniGame() {
    // Both the start of the scene and the story can ask for a start, and only the first counts. A
    // visit that was force-finished while the loading cover was up does not start at all.
    if (Finished() || std::exchange(started, true)) {
        return;
    }
    // Comes before NextStep because it also stops the table's own routines, which would include
    // any that the new stage's listeners start there.
    ActivateAllZone();
    NextStep();
    CheckAllGIOns();
    if (SoundManager::Instance) {
        SoundManager::Instance->PlayAudioClip("music_salon", SoundManager::AudioType::PhoneMusic);
    }
}

void MiniGamesWithTable::NextStep() {
    const bool hasStage = HasIndex(cureSequence, numberNeedItem);
    // Set before the event, so that listeners already see the new stage. With 3 stages, index 3
    // has none and the name becomes "Finish"; the event still goes out, but nothing after it runs.
    currentSequenceID = hasStage ? CurrentCureSequence().sequenceDropID.id : kFinish;
    onNextStep.Raise();
    if (!hasStage) {
        return;
    }
    CurrentCureSequence().CallStartPartEvents();
    // Index 0 means that no stage has been completed yet, so there is nothing to smile about.
    if (wenlaFace && numberNeedItem != 0) {
        wenlaFace->Smile();
    }
    if (newMiniGameProgressBar && CurrentCureSequence().canUseProgressBar) {
        newMiniGameProgressBar->SetupBar();
    }
}

void MiniGamesWithTable::PlayerStartCure() {
    // StartNextPart clears the flag, which gives each stage its own first application.
    if (!std::exchange(isMiniGameStart, true)) {
        MiniGameStart();
    }
}

void MiniGamesWithTable::ForceStartCure(Cure& cure) {
    if (Finished() || !HasIndex(cureSequence, numberNeedItem)) {
        return;
    }
    CuringPart& stage = CurrentCureSequence();
    if (cure.SequenceID() == stage.sequenceDropID.id) {
        // Recorded before the start, because a task may report at once and end the stage, whose
        // clean-up goes through this list. It is not added to count_Parts_start, so it does not
        // help to send the tools back.
        stage.activeCures.emplace_back(cure);
        cure.StartCure(stage.PartReporter());
    }
}

// Called by the stage itself as the last step of its EndCure. The tools go back and OnEndPart is
// raised while numberNeedItem still points to the stage that has ended.
void MiniGamesWithTable::EndCurePart() {
    if (Finished()) {
        return;
    }
    BackAllGIOns();
    OnEndPart.Raise();
    Log::Info("EndCurePart {0}", numberNeedItem);
    // Must be read before the index moves on, which could leave no current stage.
    if (CurrentCureSequence().lastInTable) {
        frameScrollItems->ShowNextButton();
    }
    ++numberNeedItem;
    // Also runs after the last stage: it finds none at the new index, and so sets the name to
    // "Finish" before the reward is booked.
    StartNextPart();
    if (numberNeedItem < Count(cureSequence)) {
        return;
    }
    BookReward();
    // Keeps CurrentCureSequence within range during the finish show. As 0 is a valid stage again,
    // it is Finished that keeps the visit from going on.
    numberNeedItem = 0;
    StartRoutine(FinishingMiniGame());
}

void MiniGamesWithTable::StartNextPart() {
    Log::Info("Starting next sequence");
    // Cleared before the new stage is announced, so that MiniGameStart can run for it.
    isMiniGameStart = false;
    ActivateAllZone();
    NextStep();
    CheckAllGIOns();
    CheckGameItemInHand();
}

void MiniGamesWithTable::ForceFinishMiniGame() {
    if (Finished()) {
        return;
    }
    // Makes Finished true at once, so a second call or a late EndCurePart does nothing. NextStep
    // is not run, so onNextStep is not raised on this path.
    currentSequenceID = kFinish;
    BookReward();
    AddAchievementScores();
    StartRoutine(FinishingMiniGame());
}

// The two cancel out after a crash; the map or the story confirms the reward later.
void MiniGamesWithTable::BookReward() {
    GoldCounter::Inst().AddPendingReward(Formuls::goldForSalon);
}

void MiniGamesWithTable::AddAchievementScores() {
    const Ref<StoryModController> story = StoryModController::Instance;
    // Without a story, or when it allows no score, nothing is added. A visit to the story's target
    // location earns the quest score, any other the random one.
    if (story && story->CanGetAchievementScore()) {
        const bool isQuest = story->GetTargetLocation() == story->GetCurrentLocation();
        AchievementDataBase::Instance().AddScore(isQuest ? Formuls::QuestSalonAchievementScore
                                                         : Formuls::RandomSalonAchievementScore());
    }
}

Routine MiniGamesWithTable::FinishingMiniGame() {
    if (wenlaFace) {
        wenlaFace->SetCanBlinkEyes(false);
    }
    frameScrollItems->HideScroll();
    co_await Seconds(kTrayLeavesSeconds);
    if (wenlaFace) {
        wenlaFace->FinishAnimation();
        co_await Seconds(kCheerLeadSeconds);
    }
    co_await Seconds(kBeforeFanfareSeconds);
    PlayFanfare();
    co_await Seconds(kBeforeConfettiSeconds);
    if (winParticles) {
        winParticles->Play();
    }
    co_await Seconds(kBeforeButtonSeconds);
    returnToCityButton->SetActive(true);
    // Raised last, when the button is already showing.
    onMiniGameFinished.Raise();
}

void MiniGamesWithTable::PlayFanfare() {
    Sfx::PlayPooled(SoundManager::SharedSounds::fanfare_1);
}

// The bar is optional, so stages can report their share without asking whether the salon has one.
void MiniGamesWithTable::SetProgressBarValue(float value) {
    if (newMiniGameProgressBar) {
        newMiniGameProgressBar->SetProgressBarValue(value);
    }
}

void MiniGamesWithTable::SetItem(PutWithChooseSlot slot, const std::string& id) {
    if (selectionController) {
        selectionController->SetSelection(slot, id);
    }
}

} // namespace wenla
