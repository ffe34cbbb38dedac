#include "shell/coins/gold_counter.h"

#include "engine/core/lists.h"
#include "engine/core/per_run.h"
#include "shell/coins/text_gold_counter.h"
#include "shell/save/prefs.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace wenla {

namespace {

constexpr float kCountSeconds = 2;

/// Sums of stored numbers, which a spoilt save may have made huge.
int Clamped(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

struct SettledCounter {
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
    if (coins != CoinsCount()) {
        Prefs::SetCountGold(coins);
        UpdateCounters();
    }
}

bool GoldCounter::SpendGold(int count) {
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

void GoldCounter::AddPendingReward(int coins) {
    SetDebet(debet() + coins);
    SetRollBack(rollBack() - coins);
}

void GoldCounter::AddPendingRewardBesideChapter(int coins) {
    AddPendingReward(coins);
    Prefs::SetGoldDebetBesideChapter(Clamped(std::int64_t{Prefs::GoldDebetBesideChapter()} + coins));
}

void GoldCounter::AddProvisionalCoins(int coins) {
    AddCoins(coins);
    SetRollBack(rollBack() - coins);
}

void GoldCounter::Confirm() {
    // The compensating entry undoes the whole flow, pending credit included: its negative is what stays.
    const std::int64_t made = -std::int64_t{rollBack()} - Prefs::GoldDebetBesideChapter();
    SetRollBack(0);
    CashOutBuffer();
    Prefs::SetGoldChapterPaid(Clamped(chapterPaid() + made));
}

void GoldCounter::CashOutBuffer() {
    AddCoins(debet());
    AddCoins(rollBack());
    SetDebet(0);
    SetRollBack(0);
    Prefs::SetGoldDebetBesideChapter(0);
}

int GoldCounter::chapterPaid() const {
    return Prefs::GoldChapterPaid();
}

void GoldCounter::AddChapterCoins(int coins) {
    AddCoins(coins);
    Prefs::SetGoldChapterPaid(Clamped(std::int64_t{chapterPaid()} + coins));
}

void GoldCounter::CloseChapter() {
    Prefs::SetGoldChapterPaid(0);
}

void GoldCounter::ReopenChapter() {
    const int paid = chapterPaid();
    CloseChapter();
    SetCoinsCount(Clamped(std::max<std::int64_t>(0, std::int64_t{CoinsCount()} - paid)));
}

void GoldCounter::Register(TextGoldCounter& label) {
    if (!Contains(goldCounters_, &label)) {
        goldCounters_.emplace_back(label);
    }
}

void GoldCounter::UpdateCounters() {
    std::erase_if(goldCounters_, [](const Ref<TextGoldCounter>& label) { return !label; });
    for (const Ref<TextGoldCounter>& label : goldCounters_) {
        label->AddCoins(CoinsCount(), kCountSeconds);
    }
}

bool GoldCounter::CountersReady() const {
    for (const Ref<TextGoldCounter>& label : goldCounters_) {
        if (label && !label->Shows(CoinsCount())) {
            return false;
        }
    }
    return true;
}

} // namespace wenla
