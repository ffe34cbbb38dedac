/// The coin balance, and the buffer that keeps a story flow's coins provisional until it confirms them.
#pragma once

#include "engine/core/event.h"

#include <vector>

namespace wenla {

class TextGoldCounter;

/// The buffer is a pending credit (`debet`) and the negative of every provisional change (`rollBack`).
/// Confirming drops the second and pays the first; a restart adds both, which undoes the flow.
class GoldCounter {
public:
    static constexpr int kStartMoney = 1000;

    /// Tells the scene's gainer to celebrate; the balance is the raiser's to change.
    static inline Event<int> GoldGained;

    /// The first call of a run settles whatever the last run left in the buffer.
    static GoldCounter& Inst();

    int CoinsCount() const;
    /// The labels count to it.
    void SetCoinsCount(int coins);
    /// Final at once. May be negative.
    void AddCoins(int coins) { SetCoinsCount(CoinsCount() + coins); }
    /// False, and nothing changes, when the balance is too small.
    bool SpendGold(int count);
    /// Once for each installation.
    void InitStartMoney();

    int debet() const;
    void SetDebet(int coins);
    int rollBack() const;
    void SetRollBack(int coins);
    /// A reward that reaches the balance only when it is confirmed.
    void AddPendingReward(int coins);
    /// Changes the balance now, and is undone by a restart unless it is confirmed. May be negative.
    void AddProvisionalCoins(int coins);
    /// Makes the provisional changes final and pays the pending rewards.
    void Confirm();
    void CashOutBuffer();

    void Register(TextGoldCounter& label);
    void UpdateCounters();
    /// Every label has finished counting to the balance.
    bool CountersReady() const;

private:
    std::vector<Ref<TextGoldCounter>> goldCounters_;
};

} // namespace wenla
