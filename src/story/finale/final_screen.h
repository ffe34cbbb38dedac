/// The closing party, a scene of its own: a few words, a present of coins, and the way out.
#pragma once

#include "story/finale/finale_screen.h"

namespace wenla {

class StarFlyFromPointToPoint;
class WindowsManager;

/// In the story it waits for the scene to call `PlayFinishAnimation`.
class FinalScreen final : public FinaleScreen {
public:
    /// Provisional: a reward step of the story has to confirm them.
    static constexpr int kCoins = 1500;

    static inline Ref<FinalScreen> Instance;

    // The three windows, in the order in which they come.
    Ref<WindowsManager> lastDialog;
    Ref<WindowsManager> rewardDialog;
    Ref<WindowsManager> descriptionDialog;
    /// Shown while the coins fly to it.
    Ref<WindowsManager> goldCounterPanel;
    Ref<StarFlyFromPointToPoint> coinsAnimation;
    Ref<SceneObject> moneyStart;

    void ShowTakeMoneyPanel();
    /// Only once.
    void PayMoney();
    void FinishStory();

    static void Describe(TypeTable<FinalScreen>& type);

private:
    void OnWake() override;
    void OnStart() override;
    void ShowLastDialog() override;
    Routine PayOut();
    void ShowExitWindow() const;

    bool moneyPayed_ = false;
};

} // namespace wenla
