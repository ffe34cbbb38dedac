/// The window on the map that congratulates the player, and pays the story's last coins.
#pragma once

#include "shell/windows/windows_manager.h"

namespace wenla {

class GoldGainer;
class ParticleEffect;
class SoundEmitter;
class UiText;

class FinishWindow final : public WindowsManager {
public:
    Ref<ParticleEffect> fireWorks;
    Ref<SoundEmitter> fireWorksSound;
    Ref<UiText> coinsText;
    Ref<GoldGainer> gainer;

    /// The coins are provisional: `onComplete` has to confirm them.
    void PayFinalReward(int coinsCount, Callback<> onComplete);
    /// Once for each opening.
    void PayMoney();

    static void Describe(TypeTable<FinishWindow>& type);

private:
    void ShowTakeMoneyPanel();

    Callback<> onMoneyPayed_;
    int coinsCount_ = 0;
    bool moneyPayed_ = false;
};

} // namespace wenla
