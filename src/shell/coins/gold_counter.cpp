/*
 * Keeps the coin balance in the saved preferences and tells the registered labels when it changes.
 * Beside the balance it saves two buffers: a debt still to be paid out, and a rollback that
 * cancels whatever is not confirmed. Confirm drops the rollback and pays the debt, while
 * CashOutBuffer alone applies both. The first use in a run cashes out, which settles anything left
 * unconfirmed by the run before.
 */
#include "shell/coins/gold_counter.h"

#include "engine/core/lists.h"
#include "engine/core/per_run.h"
#include "shell/coins/text_gold_counter.h"
#include "shell/save/prefs.h"

namespace wenla {

namespace {

constexpr float kCountSeconds = 2;

struct SettledCounter {
    // Works on the member directly, as calling Inst() here would re-enter the construction it
    // belongs to.
    SettledCounter() { counter.CashOutBuffer(); }
    GoldCounter counter;
};

} // namespace

GoldCounter& GoldCounter::Inst() {
    return PerRun<SettledCounter>().counter;
}

int GoldCounter::CoinsCount() const {
    return Prefs::CountGold();
}

void GoldCounter::SetCoinsCount(int coins) {
    // An unchanged balance is neither saved again nor sent to the labels.
    if (coins != CoinsCount()) {
        Prefs::SetCountGold(coins);
        UpdateCounters();
    }
}

bool GoldCounter::SpendGold(int count) {
    // Spending the exact balance is allowed: 100 out of 100 leaves 0.
    if (CoinsCount() < count) {
        return false;
    }
    AddCoins(-count);
    return true;
}

void GoldCounter::InitStartMoney() {
    if (!Prefs::StartGoldGain()) {
        Prefs::SetStartGoldGain(true);
        AddCoins(kStartMoney);
    }
}

int GoldCounter::debet() const {
    return Prefs::GoldDebet();
}

void GoldCounter::SetDebet(int coins) {
    Prefs::SetGoldDebet(coins);
}

int GoldCounter::rollBack() const {
    return Prefs::GoldRollBack();
}

void GoldCounter::SetRollBack(int coins) {
    Prefs::SetGoldRollBack(coins);
}

// A reward of 100 makes the debt 100 and the rollback -100, with the balance untouched. Confirmed,
// it pays 100; cashed out unconfirmed, the two cancel to 0.
void GoldCounter::AddPendingReward(int coins) {
    SetDebet(debet() + coins);
    SetRollBack(rollBack() - coins);
}

// These coins show in the balance at once. With 50 added, the rollback of -50 takes them back
// unless Confirm clears it first.
void GoldCounter::AddProvisionalCoins(int coins) {
    AddCoins(coins);
    SetRollBack(rollBack() - coins);
}

void GoldCounter::Confirm() {
    // Must come before the cash-out, which would otherwise subtract the rollback.
    SetRollBack(0);
    CashOutBuffer();
}

void GoldCounter::CashOutBuffer() {
    AddCoins(debet());
    AddCoins(rollBack());
    SetDebet(0);
    SetRollBack(0);
}

void GoldCounter::Register(TextGoldCounter& label) {
    if (!Contains(goldCounters_, &label)) {
        goldCounters_.emplace_back(label);
    }
}

void GoldCounter::UpdateCounters() {
    // Labels that no longer exist are dropped here, before the loop dereferences the rest.
    std::erase_if(goldCounters_, [](const Ref<TextGoldCounter>& label) { return !label; });
    for (const Ref<TextGoldCounter>& label : goldCounters_) {
        // Passes the new total, not the difference.
        label->AddCoins(CoinsCount(), kCountSeconds);
    }
}

// True when no label is registered; labels that are gone are ignored.
bool GoldCounter::CountersReady() const {
    for (const Ref<TextGoldCounter>& label : goldCounters_) {
        if (label && !label->Shows(CoinsCount())) {
            return false;
        }
    }
    return true;
}

} // namespace wenla
