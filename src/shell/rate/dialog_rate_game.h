/// Asks for stars: at most once a day, and never again after an answer.
#pragma once

#include "shell/windows/windows_manager.h"

#include <functional>

namespace wenla {

class DialogRateGame final : public WindowsManager {
public:
    Ref<SceneObject> window;
    /// Has a button for each star, in order. A button's first child is its star.
    Ref<SceneObject> buttonsRoot;
    /// Carries the OK button.
    Ref<SceneObject> gmOk;
    Ref<WindowsManager> thanksPanel;

    /// Says whether it showed.
    bool CheckDateAndShow();
    void Show() override;
    /// Does nothing while the answer is being celebrated.
    void CloseWindow() override;

    void OnClick_Rate(int rateValue);
    void OnClick_Ok();
    void OnClick_Close() { CloseWindow(); }
    /// She is paid when she comes back.
    void OpenRateLink();
    void GiveReward();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<DialogRateGame>& type);

private:
    void OnStart() override;
    void OnFocusChanged(bool focused) override;
    void OnPauseChanged(bool paused) override;

    void LightStars(int count) const;
    Routine PopChosenStar();
    /// From the next frame on, gives `apply` the share of `seconds` that has passed, until it is 1.
    static Routine Timed(float seconds, std::function<void(float)> apply);
    Routine CelebrateAnswer(Callback<> answer);
    void PayIfBackFromStore();

    static inline RunValue<bool> isRateLinkWasOpened_;

    std::vector<Ref<SceneObject>> stars_;
    TaskHandle selection_;
    int settedStars_ = 0;
    bool isCanExit_ = true;
};

} // namespace wenla
