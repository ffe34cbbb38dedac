/*
 * Runs a window in which the player earns a reward by watching one advertisement or several.
 * ShowWindowWithMultiple stores the caller's callback and lays out the icons; RunProgressBarr
 * waits for an advertisement and asks for it to be shown; OnAdsFinish then counts the step,
 * unlocks its icon and moves the bar. A step before the last leaves the window open for another
 * run, while the last one goes through Complete. Complete and CloseWindow both end in
 * ResetUiElements, which clears the icons that the next InitReward would otherwise add to.
 */
#include "ads/loading_reward.h"

#include "ads/i_ads_service.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text_tools.h"
#include "engine/scene/container.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "minigames/tasks/selection/lock_button.h"

namespace wenla {

namespace {

constexpr float kLongestAdvertWait = 10;
constexpr float kFillSeconds = 0.5f;

} // namespace

void LoadingReward::Construct() const {
    Log::Info("construct");
}

void LoadingReward::Describe(TypeTable<LoadingReward>& type) {
    type.Base<WindowsManager>()
        .Required("progressBar", &LoadingReward::progressBar)
        .Required("line", &LoadingReward::line)
        .Required("singleRewardTerm", &LoadingReward::singleRewardTerm)
        .Required("multipleRewardTerm", &LoadingReward::multipleRewardTerm)
        .Required("anyRewardText", &LoadingReward::anyRewardText)
        .Required("defaultRewardText", &LoadingReward::defaultRewardText)
        .Required("LockIconTemplate", &LoadingReward::LockIconTemplate)
        .Required("adsIconContainer", &LoadingReward::adsIconContainer)
        .Required("delimiter", &LoadingReward::delimiter)
        .Required("controls", &LoadingReward::controls)
        .Operation("RunProgressBarr", &LoadingReward::RunProgressBarr)
        .Operation("OnYesButton", &LoadingReward::OnYesButton);
}

Ref<LoadingReward> LoadingReward::Instance() {
    return World::Find<LoadingReward>(Search::IncludeInactive);
}

void LoadingReward::ShowWindowWithMultiple(Callback<> onRewardComplete, int current, int stepCount,
                                           const std::string& text, Callback<> onPanelShown) {
    if (std::exchange(shown, !shown)) {
        return;
    }
    callReward_ = std::move(onRewardComplete);
    // This must come first: it picks currentText_ and sets steps_, which the lines below use, and
    // it turns the delimiter on even for a single step.
    InitReward(current, stepCount, text);
    controls->SetActive(true);
    currentText_->Owner().SetActive(true);
    progressBar->SetActive(true);
    delimiter->SetActive(steps_ > 1);
    ShowWindow(true, {}, true, std::move(onPanelShown));
}

void LoadingReward::InitReward(int current, int stepCount, const std::string& text) {
    steps_ = stepCount;
    currentStep_ = current;
    delimiter->SetActive(true);
    currentText_ = text.empty() ? defaultRewardText : anyRewardText;
    currentText_->SetText(text.empty() ? StepsLeftText() : text);
    for (int step = 0; step < steps_; ++step) {
        adsIconList_.emplace_back(World::Instantiate(*LockIconTemplate, adsIconContainer))
            ->Owner()
            .SetActive(true);
    }
    // With 1 of 4 steps done, the line starts a quarter full.
    line->fill = Share(currentStep_);
}

std::string LoadingReward::StepsLeftText() const {
    if (steps_ <= 1) {
        return singleRewardTerm.Text();
    }
    // With 1 of 3 steps done, either marker becomes "2".
    const std::string left = std::to_string(steps_ - currentStep_);
    return ReplaceAll(ReplaceAll(multipleRewardTerm.Text(), "%count", left), "$$", left);
}

void LoadingReward::SetCustomText(const std::string& text) const {
    anyRewardText->SetText(text);
}

void LoadingReward::RunProgressBarr() {
    // They stay hidden until WaitForAdvert brings them back.
    controls->SetActive(false);
    if (steps_ <= 1) {
        progressBar->SetActive(true);
    }
    StartRoutine(WaitForAdvert());
}

Routine LoadingReward::WaitForAdvert() {
    IAdsService& ads = Container::Project().Resolve<IAdsService>();
    const float from = line->fill;
    // The line creeps towards the next step's share: with 0 of 2 steps done, it stands at 0.25
    // after 5 of the 10 seconds. An advertisement that is ready at the outset skips the loop
    // without a frame's wait.
    for (float waited = 0; waited < kLongestAdvertWait && !ads.IsReadyForShow_RealAd(AdsType::Reward);
         waited += Time::Delta()) {
        line->fill = Lerp(from, Share(currentStep_ + 1), waited / kLongestAdvertWait);
        co_await NextFrame();
    }
    // Also when no advertisement came, or she would be left with no way out.
    controls->SetActive(true);
    // Waiting earns nothing, so the line drops back to the steps really done, and OnAdsFinish
    // fills it from there.
    line->fill = Share(currentStep_);
    ads.ShowReward({*this, &LoadingReward::OnAdsFinish});
}

void LoadingReward::OnAdsFinish(bool earned) {
    // The step, the icons and the callback stay as they were, so the same step can be tried again.
    if (!earned) {
        Log::Info("reward error action");
        return;
    }
    // Icons are counted from 0, so the one for this step has to be unlocked before the count moves
    // on.
    if (HasIndex(adsIconList_, currentStep_)) {
        adsIconList_[currentStep_]->DisableLock();
    }
    ++currentStep_;
    const Tween filling = Tweens::To(*line, &UiImage::fill, Share(currentStep_), kFillSeconds);
    if (currentStep_ >= steps_) {
        controls->SetActive(false);
        filling.OnComplete(*this, &LoadingReward::Complete);
    } else {
        defaultRewardText->SetText(StepsLeftText());
        // The callback is kept because each step calls it: for 3 steps from 0, twice here and a
        // third time from Complete.
        filling.OnComplete(*this, [this] { callReward_(); });
    }
}

void LoadingReward::Complete() {
    ShowWindow(false, Callback<>(*this, [this] {
                   shown = false;
                   callReward_();
                   ResetUiElements();
               }));
}

void LoadingReward::OnYesButton() {
    // It can still be pressed while it shrinks away, and must pay only once.
    std::exchange(callReward_, {})();
    CloseWindow();
}

void LoadingReward::CloseWindow() {
    shown = false;
    ShowWindow(false, Callback<>(*this, &LoadingReward::ResetUiElements));
}

void LoadingReward::ResetUiElements() {
    delimiter->SetActive(false);
    for (const Ref<LockButton>& icon : std::exchange(adsIconList_, {})) {
        icon->Owner().Destroy();
    }
    line->fill = 0;
    // No text has been picked if the window is closed before the first InitReward.
    if (currentText_) {
        currentText_->Owner().SetActive(false);
    }
}

} // namespace wenla
