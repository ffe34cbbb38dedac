/*
 * Sets up the main menu and sends the player on to a saved story, a new story or free dressing up.
 * Starting it applies the device settings, shows what is saved, counts this menu, grants the
 * starting coins and plays the entrance, and then listens for a daily reward before asking for
 * one. The story paths go through the story controller, with the download panel in front where it
 * is needed. Saved progress is read afresh when a button depends on it, but the continue button's
 * visibility is settled once, at the start.
 */
#include "shell/boot/main_menu.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/clock.h"
#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_text.h"
#include "frame/dailyevents/i_daily_events_service.h"
#include "frame/dailyevents/order_handler.h"
#include "shell/coins/gold_counter.h"
#include "shell/content/download_manager.h"
#include "shell/dev/debug_modules.h"
#include "shell/rate/web_links.h"
#include "shell/save/prefs.h"
#include "shell/sound/sound_manager.h"
#include "shell/transitions/loading_screen.h"
#include "story/engine/story_mod_controller.h"
#include "story/rewards/daily/daily_reward_panel.h"

namespace wenla {

using AddressableLoading::DownloadManager;

namespace {

constexpr int kFrameRate = 60;
constexpr float kDebugSpeed = 10;
constexpr int kTestRewardCoins = 1000;
constexpr int kTestRewardDay = 5;
// The name of both a state and a trigger in the menu's animator.
constexpr const char* kShow = "Show";
constexpr const char* kIdle = "Idle";

// Story and free play share this scene, so the story controller must be set up before this is
// called.
void LoadHome() {
    LoadingScreen::Instance->LoadNewScene("HouseYonnaGameDressUp", LoadingScreen::ScreenStyle::Clouds);
}

} // namespace

void MainMenu::Describe(TypeTable<MainMenu>& type) {
    type.Required("menuUI", &MainMenu::menuUI)
        .Required("menuUIAnimator", &MainMenu::menuUIAnimator)
        .Required("menuSound", &MainMenu::menuSound)
        .Required("newStoryPanel", &MainMenu::newStoryPanel)
        .Required("dailyRewardPanel", &MainMenu::dailyRewardPanel)
        .Required("textTest", &MainMenu::textTest)
        .Required("continueStoryBtn", &MainMenu::continueStoryBtn)
        .Inject(&MainMenu::orderHandler_)
        .Inject(&MainMenu::dailyEventsService_)
        .Operation("ShowMenu", &MainMenu::ShowMenu)
        .Operation("ContinueStory", &MainMenu::ContinueStory)
        .Operation("StartNewStoryBtn", &MainMenu::StartNewStoryBtn)
        .Operation("StartNewStory", &MainMenu::StartNewStory)
        .Operation("FreeDressUp", &MainMenu::FreeDressUp)
        .Operation("RateGame", &MainMenu::RateGame)
        .Operation("MoreGame", &MainMenu::MoreGame)
        .Operation("TestDilyReward", &MainMenu::TestDilyReward)
        .Operation("ClearPrefs", &MainMenu::ClearPrefs)
        .Operation("SaloonTests", &MainMenu::SaloonTests)
        .Operation("ChangeTimeScale", &MainMenu::ChangeTimeScale);
}

void MainMenu::Validate(ContentCheck& check) const {
    // An unset animator is passed over here, as Describe already marks it as required.
    if (menuUIAnimator) {
        menuUIAnimator->ExpectStates(check, {kShow, kIdle});
    }
}

void MainMenu::OnStart() {
    Device::SetFrameRate(kFrameRate);
    Device::KeepScreenAwake(true);
    if (DebugModules::X10SpeedDebug()) {
        Time::SetScale(kDebugSpeed);
        // The fixed step grows with the time scale, so the number of steps in a real second stays
        // the same. A step of 0.02 s becomes 0.2 s, and at ten times the speed that is still 50 a
        // second.
        Time::SetFixedStep(Time::kDefaultFixedStep * kDebugSpeed);
    }
    ShowSavedStory();
    // Counted before any button can be pressed, so the first menu of a run sees 1 in
    // ContinueStory.
    ++*RunCount;
    GoldCounter::Inst().InitStartMoney();
    ShowMenu(true);
    // The listener goes in before the request, so that a reward handed out during that call
    // already has a receiver.
    orderHandler_->SetOnDailyRewardEvent(*this, &MainMenu::GiveDailyReward);
    dailyEventsService_->TryToDistributeReward();
}

void MainMenu::OnDestroyed() {
    // The handler is injected and may be gone by the time the menu is destroyed. If it is still
    // there, it must not keep calling this menu.
    if (orderHandler_) {
        orderHandler_->DropOnDailyRewardEvent(*this);
    }
}

void MainMenu::ShowSavedStory() const {
    const std::optional<ProgressData> progress = Prefs::CurrentStoryProgress();
    textTest->SetText(progress ? ProgressData::Serialize(*progress) : "");
    continueStoryBtn->SetActive(progress.has_value());
}

void MainMenu::ShowMenu(bool needAnimation) {
    SoundManager::Instance->PlayMusic(menuSound, 0);
    menuUI->SetActive(true);
    menuUIAnimator->Play(needAnimation ? kShow : kIdle);
    // A Show trigger still pending from earlier could otherwise start the entrance after the menu
    // has been put straight into Idle.
    if (!needAnimation) {
        menuUIAnimator->ResetTrigger(kShow);
    }
}

void MainMenu::ContinueStory() {
    const Callback<> loadProgress{*StoryModController::Instance, &StoryModController::LoadProgress};
    // From the second menu of a run onwards the progress loads directly. On the first, the
    // download panel comes before it and receives the same callback to continue with.
    if (RunCount > 1) {
        loadProgress();
    } else {
        DownloadManager::Instance->ShowFullDownloadPanel(loadProgress);
    }
}

void MainMenu::StartNewStoryBtn() {
    if (Prefs::CurrentStoryProgress()) {
        newStoryPanel->ShowWindow(true);
    } else {
        StartNewStory();
    }
}

void MainMenu::StartNewStory() {
    // The callback captures nothing of the menu, so it does not depend on the menu still existing.
    // The story is started before the scene change, so that the house opens with it in place.
    DownloadManager::Instance->ShowFullDownloadPanel([] {
        StoryModController::Instance->StartNewStory();
        LoadHome();
    });
}

void MainMenu::FreeDressUp() {
    // The flag is what sets this visit apart from a story visit to the same scene.
    StoryModController::Instance->inStory = false;
    LoadHome();
}

void MainMenu::GiveDailyReward(const DailyEvent& dailyEvent) {
    // Filled in before the window opens, so that the panel has the event when it is shown.
    dailyRewardPanel->dailyEvent = dailyEvent;
    dailyRewardPanel->ShowWindow(true);
}

void MainMenu::RateGame() {
    WebLinks::RateGame();
}

void MainMenu::MoreGame() {
    WebLinks::OpenMoreGames();
}

void MainMenu::TestDilyReward() {
    GiveDailyReward({DailyEventId::DailyReward, kTestRewardCoins, kTestRewardDay});
}

void MainMenu::ClearPrefs() {
    // Wipes every device setting, not just the story's. The scene is then loaded again so that the
    // menu is rebuilt from the emptied settings.
    Device::Settings().DeleteAll();
    World::LoadScene("MainMenu");
}

void MainMenu::SaloonTests() {
    World::LoadScene("TestScenes");
}

} // namespace wenla
