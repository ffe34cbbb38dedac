/*
 * Takes the player through the closing party one window at a time. The finish animation of the
 * base class leads to the first dialog; the operations registered here then show the present, pay
 * it out and leave. Payment runs as a routine that books the coins, lets them fly to the counter
 * and, when they have landed, closes the present and opens the exit window. Leaving tells the
 * story about the exit location before its scene is loaded.
 */
#include "story/finale/final_screen.h"

#include "dressup/show/stage/star_fly_from_point_to_point.h"
#include "engine/types/type_table.h"
#include "shell/coins/gold_counter.h"
#include "shell/transitions/loading_screen.h"
#include "shell/util/singleton.h"
#include "shell/windows/windows_manager.h"
#include "story/engine/location.h"
#include "story/engine/story_mod_controller.h"

namespace wenla {

namespace {

// Used twice: before the coins are booked, and between closing the present and showing the exit
// window.
constexpr float kPauseSeconds = 0.5f;
constexpr float kCoverSeconds = 0.8f;

} // namespace

void FinalScreen::Describe(TypeTable<FinalScreen>& type) {
    type.Base<FinaleScreen>()
        .Required("lastDialog", &FinalScreen::lastDialog)
        .Required("rewardDialog", &FinalScreen::rewardDialog)
        .Required("descriptionDialog", &FinalScreen::descriptionDialog)
        .Required("goldCounterPanel", &FinalScreen::goldCounterPanel)
        .Required("coinsAnimation", &FinalScreen::coinsAnimation)
        .Required("moneyStart", &FinalScreen::moneyStart)
        .Operation("ShowTakeMoneyPanel", &FinalScreen::ShowTakeMoneyPanel)
        .Operation("PayMoney", &FinalScreen::PayMoney)
        .Operation("FinishStory", &FinalScreen::FinishStory);
}

void FinalScreen::OnWake() {
    ClaimSingleton(Instance, *this);
}

void FinalScreen::OnStart() {
    if (!StoryModController::InStoryMod()) {
        PlayFinishAnimation();
    }
}

void FinalScreen::ShowLastDialog() {
    lastDialog->Show();
}

void FinalScreen::ShowTakeMoneyPanel() {
    rewardDialog->Show();
    LetOffFireworks();
}

void FinalScreen::PayMoney() {
    // The flag is set in the same step that tests it, so a second tap during the payment starts
    // nothing.
    if (!std::exchange(moneyPayed_, true)) {
        StartRoutine(PayOut());
    }
}

Routine FinalScreen::PayOut() {
    goldCounterPanel->Show();
    co_await Seconds(kPauseSeconds);
    // Booked before the flight begins, so the sum does not depend on the animation reaching its
    // end.
    GoldCounter::Inst().AddProvisionalCoins(kCoins);
    // Runs after this routine has finished, so it captures the screen and none of the routine's
    // locals.
    const auto finish = [this] {
        goldCounterPanel->Hide();
        rewardDialog->CloseWindow();
        CallAfter(kPauseSeconds, [this] { ShowExitWindow(); });
    };
    coinsAnimation->ShowCoinsOnCanvas(moneyStart->Position(), goldCounterPanel->Position(), {*this, finish});
}

void FinalScreen::ShowExitWindow() const {
    descriptionDialog->Show();
}

void FinalScreen::FinishStory() {
    moneyPayed_ = false;
    // The answer is not used: the exit scene loads whether or not a step accepts the location.
    StoryModController::Instance->CheckActionFromLocation(exitLocation);
    LoadingScreen::Instance->LoadNewScene(exitLocation->scene.key, LoadingScreen::ScreenStyle::Black,
                                          LoadingScreen::AddOption::noAdd, kCoverSeconds);
}

} // namespace wenla
