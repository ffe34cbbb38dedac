/*
 * Runs the rating window from the daily check to the reward. A star press stores the rating and
 * reveals OK; OK records the answer, blocks closing and starts `CelebrateAnswer`, which ends in
 * `CloseWindow` or `OpenRateLink`. After the link is opened, a static flag waits for the game to
 * regain focus or resume, and then the window closes and the coins are paid.
 */
#include "shell/rate/dialog_rate_game.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_rect.h"
#include "frame/dailyevents/daily_events_data.h"
#include "shell/coins/gold_counter.h"
#include "shell/coins/gold_gainer.h"
#include "shell/rate/save_rate_manager.h"
#include "shell/rate/web_links.h"

namespace wenla {

namespace {

/// Fewer than this, and she is not sent to the store.
constexpr int kPleasedStars = 4;
constexpr float kPopScale = 1.5f;
// What a star gains at its peak: 1.5 - 1 = 0.5, so halfway up it stands at 1.25.
constexpr float kPopGrowth = kPopScale - 1;
constexpr float kPopSeconds = 0.1f;
constexpr float kAnswerPauseSeconds = 1;

} // namespace

void DialogRateGame::Describe(TypeTable<DialogRateGame>& type) {
    type.Base<WindowsManager>()
        .Required("window", &DialogRateGame::window)
        .Required("buttonsRoot", &DialogRateGame::buttonsRoot)
        .Required("gmOk", &DialogRateGame::gmOk)
        .Required("thanksPanel", &DialogRateGame::thanksPanel)
        .Operation("OnClick_Ok", &DialogRateGame::OnClick_Ok)
        .Operation("OnClick_Close", &DialogRateGame::OnClick_Close);
}

void DialogRateGame::Validate(ContentCheck& check) const {
    WindowsManager::Validate(check);
    check.Expect(static_cast<bool>(gmOk->Get<Button>()), "gmOk needs a Button");
    for (const Ref<SceneObject>& child : buttonsRoot->Children()) {
        const Ref<Button> button = child->FindBelow<Button>();
        // The button is tested first, so a child without one fails the check instead of being
        // dereferenced.
        check.Expect(button && button->Owner().ChildCount() > 0 && button->Owner().Child(0).Get<UiRect>(),
                     "{} needs a button with a star that has a UiRect", child->Name());
    }
}

void DialogRateGame::OnStart() {
    for (const Ref<SceneObject>& child : buttonsRoot->Children()) {
        const Ref<Button> button = child->FindBelow<Button>();
        stars_.emplace_back(button->Owner().Child(0));
        // `Count` is read after the star is added, so the first button rates 1, the second 2.
        button->onClick.Add(*this, [this, rating = Count(stars_)] { OnClick_Rate(rating); });
    }
}

bool DialogRateGame::CheckDateAndShow() {
    const DateTime today = Time::WallClock().Date();
    if (SaveRateManager::RateGameIsAlredyRated() || SaveRateManager::RateGameLastAskDate() == today) {
        return false;
    }
    // Stored when the question is put, not when it is answered, so closing the window also uses up
    // today's question.
    SaveRateManager::SetRateGameLastAskDate(today);
    Show();
    return true;
}

void DialogRateGame::Show() {
    Log::Info("Try to show rate us");
    ShowWindow(true, window);
    // `settedStars_` keeps its value from an earlier showing. Hiding OK until a star is pressed
    // keeps that old rating from being confirmed.
    gmOk->SetActive(false);
    buttonsRoot->SetActive(true);
    Owner().SetActive(true);
    LightStars(0);
    isCanExit_ = true;
}

void DialogRateGame::CloseWindow() {
    if (isCanExit_) {
        ShowWindow(false);
    }
}

void DialogRateGame::LightStars(int count) const {
    for (int index = 0; index < Count(stars_); ++index) {
        stars_[index]->SetActive(index < count);
    }
}

void DialogRateGame::OnClick_Rate(int rateValue) {
    Log::Info("{}", rateValue);
    gmOk->SetActive(true);
    settedStars_ = rateValue;
    // Ends the pop of the previous choice, so that two of these routines do not run at once.
    selection_.Stop();
    LightStars(settedStars_);
    selection_ = StartRoutine(PopChosenStar());
}

Routine DialogRateGame::PopChosenStar() {
    co_await NextFrame();
    // Ratings count from 1, so a 3 is `stars_[2]`; a 0 would make `at` throw.
    const Ref<SceneObject> star = stars_.at(settedStars_ - 1);
    star->SetActive(true);
    co_await Timed(kPopSeconds,
                   [star](float done) { star->SetLocalScale(Vec2::All(1 + kPopGrowth * done)); });
    co_await Timed(kPopSeconds,
                   [star](float done) { star->SetLocalScale(Vec2::All(kPopScale - kPopGrowth * done)); });
}

Routine DialogRateGame::Timed(float seconds, std::function<void(float)> apply) {
    const double start = Time::Now();
    const double end = start + seconds;
    // The last call gets exactly 1, however long the frames are: over 0.1 seconds with frames of
    // 0.04, `apply` gets 0.4, 0.8 and 1. With zero `seconds` it is not called.
    for (double now = start; now < end;) {
        co_await NextFrame();
        now = Time::Now();
        apply(now >= end ? 1 : Clamp01(static_cast<float>((now - start) / seconds)));
    }
}

void DialogRateGame::OnClick_Ok() {
    isCanExit_ = false;
    buttonsRoot->SetActive(false);
    // Saved before the celebration, so leaving halfway through still counts as an answer, whatever
    // the rating.
    SaveRateManager::SetRateGameIsAlredyRated(true);
    // 4 stars or more lead to the store; 3 or fewer just close the window.
    const Callback<> answer = settedStars_ >= kPleasedStars ? Callback<>{*this, &DialogRateGame::OpenRateLink}
                                                            : Callback<>{*this, &DialogRateGame::CloseWindow};
    StartRoutine(CelebrateAnswer(answer));
}

// The stars are on the buttons, which are hidden by now, so this plays out of sight.
Routine DialogRateGame::CelebrateAnswer(Callback<> answer) {
    // A second press would start a second celebration and give the answer twice.
    gmOk->Get<Button>()->interactable = false;
    co_await NextFrame();
    for (int index = 0; index < settedStars_; ++index) {
        const Ref<SceneObject> star = stars_[index];
        star->SetActive(true);
        const Ref<UiRect> rect = star->Get<UiRect>();
        // Both phases scale this first size, not the current one: a width of 40 grows to 60 and
        // returns to 40.
        const Vec2 size = rect->Size();
        co_await Timed(kPopSeconds,
                       [rect, size](float done) { rect->SetSize(size * (1 + kPopGrowth * done)); });
        co_await Timed(kPopSeconds / 2,
                       [rect, size](float done) { rect->SetSize(size * (kPopScale - kPopGrowth * done)); });
    }
    co_await Seconds(kAnswerPauseSeconds);
    // Has to come before `answer`, because `CloseWindow` does nothing while this is false.
    isCanExit_ = true;
    answer();
    thanksPanel->Show();
}

void DialogRateGame::OpenRateLink() {
    // Set before the link is opened, so that the return from the store finds it.
    isRateLinkWasOpened_ = true;
    WebLinks::RateGame();
    isCanExit_ = true;
}

void DialogRateGame::OnFocusChanged(bool focused) {
    Log::Info("Rate dialog focus: {}", focused);
    if (focused) {
        PayIfBackFromStore();
    }
}

void DialogRateGame::OnPauseChanged(bool paused) {
    if (!paused) {
        PayIfBackFromStore();
    }
}

void DialogRateGame::PayIfBackFromStore() {
    // One return can bring both a focus and a pause event. The exchange clears the flag, so only
    // the first of them pays.
    if (std::exchange(*isRateLinkWasOpened_, false)) {
        CloseWindow();
        GiveReward();
    }
}

void DialogRateGame::GiveReward() {
    // Credited whether or not there is a `GoldGainer`, which is told the same amount if it exists.
    GoldCounter::Inst().AddCoins(DailyEventsData::RateReward);
    if (GoldGainer::Instance) {
        GoldGainer::Instance->GainGold(DailyEventsData::RateReward);
    }
}

} // namespace wenla
