/// Asks the player to confirm a reward that takes one step or several.
#pragma once

#include "engine/localization/term.h"
#include "shell/windows/windows_manager.h"

namespace wenla {

class LockButton;
class UiImage;
class UiText;

class LoadingReward final : public WindowsManager {
public:
    Ref<SceneObject> progressBar;
    /// Filled by the steps that are done.
    Ref<UiImage> line;
    Term singleRewardTerm;
    /// "%count" and "$$" stand for the steps that are left.
    Term multipleRewardTerm;
    /// For a caller's own text, and for the two above.
    Ref<UiText> anyRewardText;
    Ref<UiText> defaultRewardText;
    /// One is shown for each step.
    Ref<LockButton> LockIconTemplate;
    Ref<SceneObject> adsIconContainer;
    Ref<SceneObject> delimiter;
    Ref<SceneObject> controls;

    /// The scene's, even while it is hidden.
    static Ref<LoadingReward> Instance();

    /// A call while it is open only lets the next call open it again.
    void ShowWindowWithMultiple(Callback<> onRewardComplete, int current, int stepCount,
                                const std::string& text = {}, Callback<> onPanelShown = {});
    void InitReward(int current, int stepCount, const std::string& text);
    void SetCustomText(const std::string& text) const;
    /// Waits a while for a rewarded advertisement, plays it and counts the step.
    void RunProgressBarr();
    void OnYesButton();
    void CloseWindow() override;
    /// Only says that it was called; nothing calls it.
    void Construct() const;

    static void Describe(TypeTable<LoadingReward>& type);

private:
    std::string StepsLeftText() const;
    float Share(int step) const { return static_cast<float>(step) / static_cast<float>(Max(1, steps_)); }
    Routine WaitForAdvert();
    void OnAdsFinish(bool earned);
    void Complete();
    void ResetUiElements();

    std::vector<Ref<LockButton>> adsIconList_;
    Ref<UiText> currentText_;
    Callback<> callReward_;
    int steps_ = 1;
    int currentStep_ = 0;
};

} // namespace wenla
