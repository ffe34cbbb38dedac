/// The shop window, whose button gives free coins.
#pragma once

#include "shell/windows/windows_manager.h"

namespace wenla {

class PanelShop final : public WindowsManager {
public:
    int rewardCoins = 0;

    /// Pays at most once a frame.
    void GainGold();
    void GiveGoldReward();

    static void Describe(TypeTable<PanelShop>& type);

private:
    void OnUpdate() override { anyButtonProcessing_ = false; }

    bool anyButtonProcessing_ = false;
};

} // namespace wenla
