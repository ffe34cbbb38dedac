/// A label that shows the coin balance, and counts up or down to it when it changes.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class UiText;

class TextGoldCounter final : public Component {
public:
    Ref<UiText> mytext;
    /// Shows the difference while it counts.
    Ref<UiText> ghostText;

    void InitTextCounter();
    /// Counts to `count` from the value it last settled on, even while its object is inactive.
    void AddCoins(int count, float timer);
    void SetCount(const std::string& txt);
    /// True, too, when it shows no number at all, so that nothing waits on it for ever.
    bool Shows(int count) const;

    static void Describe(TypeTable<TextGoldCounter>& type);

private:
    void OnWake() override;
    Routine AddCoinsCor(int count, float time);
    void Settle(int count);

    TaskHandle cor_;
    int lastCount_ = 0;
    bool isInit_ = false;
};

} // namespace wenla
