#include "ads/loading_reward.h"

#include "engine/core/text_tools.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "minigames/tasks/selection/lock_button.h"

namespace wenla {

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
    line->fill = Share(currentStep_);
}

std::string LoadingReward::StepsLeftText() const {
    if (steps_ <= 1) {
        return singleRewardTerm.Text();
    }
    const std::string left = std::to_string(steps_ - currentStep_);
    return ReplaceAll(ReplaceAll(multipleRewardTerm.Text(), "%count", left), "$$", left);
}

void LoadingReward::OnYesButton() {
    // It can still be pressed while it shrinks away.
    if (shown) {
        callReward_();
        CloseWindow();
    }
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
    if (currentText_) {
        currentText_->Owner().SetActive(false);
    }
}

} // namespace wenla
