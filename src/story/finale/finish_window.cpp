/*
 * Pays out a coin reward through a window. PayFinalReward stores the amount and the callback and
 * opens the window with fireworks; the PayMoney operation then starts the coin gain, whose end
 * runs the callback and closes the window. PayFinalReward has to come first, since PayMoney works
 * with what it stored.
 */
#include "story/finale/finish_window.h"

#include "engine/audio/sound_emitter.h"
#include "engine/core/format.h"
#include "engine/render/particle_effect.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_text.h"
#include "shell/coins/gold_counter.h"
#include "shell/coins/gold_gainer.h"
#include "story/finale/finale_screen.h"

namespace wenla {

void FinishWindow::Describe(TypeTable<FinishWindow>& type) {
    type.Base<WindowsManager>()
        .Required("fireWorks", &FinishWindow::fireWorks)
        .Field("fireWorksSound", &FinishWindow::fireWorksSound)
        .Required("coinsText", &FinishWindow::coinsText)
        .Required("gainer", &FinishWindow::gainer)
        .Operation("PayMoney", &FinishWindow::PayMoney);
}

void FinishWindow::PayFinalReward(int coinsCount, Callback<> onComplete) {
    moneyPayed_ = false;
    onMoneyPayed_ = std::move(onComplete);
    coinsCount_ = coinsCount;
    coinsText->SetText(Format("x{0}", coinsCount));
    ShowTakeMoneyPanel();
}

void FinishWindow::ShowTakeMoneyPanel() {
    Show();
    StartRoutine(Fireworks(fireWorks, fireWorksSound));
}

void FinishWindow::PayMoney() {
    // A second press while the coins are still on their way stops here; otherwise the amount would
    // be added twice.
    if (std::exchange(moneyPayed_, true)) {
        return;
    }
    GoldCounter::Inst().AddProvisionalCoins(coinsCount_);
    const auto finish = [this] {
        onMoneyPayed_();
        CloseWindow();
    };
    gainer->GainGold(coinsCount_, {*this, finish});
}

} // namespace wenla
