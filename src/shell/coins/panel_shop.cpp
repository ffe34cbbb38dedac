/*
 * Credits the shop's reward and then announces it. The button's way in is guarded by a flag that
 * each update clears.
 */
#include "shell/coins/panel_shop.h"

#include "engine/types/type_table.h"
#include "shell/coins/gold_counter.h"

namespace wenla {

void PanelShop::Describe(TypeTable<PanelShop>& type) {
    type.Base<WindowsManager>()
        .Field("rewardCoins", &PanelShop::rewardCoins)
        .Operation("GainGold", &PanelShop::GainGold)
        .Operation("GiveGoldReward", &PanelShop::GiveGoldReward);
}

void PanelShop::GainGold() {
    if (!std::exchange(anyButtonProcessing_, true)) {
        GiveGoldReward();
    }
}

// Called directly, this pays every time, as the flag guards GainGold alone.
void PanelShop::GiveGoldReward() {
    GoldCounter::Inst().AddCoins(rewardCoins);
    GoldCounter::GoldGained.Raise(rewardCoins);
}

} // namespace wenla
