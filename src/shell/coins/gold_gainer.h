/// Celebrates coins gained: a pile grows, and its coins fly to the coin panel. It credits nothing itself.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

namespace Zuno_common::Vexa::Mechanics::Coin {
class CoinsStream;
}
using Zuno_common::Vexa::Mechanics::Coin::CoinsStream;

class UiText;

/// The story is paused from the start of a celebration until its pile has shrunk.
class GoldGainer final : public Component {
public:
    static inline Ref<GoldGainer> Instance;

    Ref<SceneObject> goldGainPanel;
    /// The scene's coin panel, which the coins fly to.
    Ref<SceneObject> goldCounter;
    /// The pile.
    Ref<SceneObject> coins;
    Ref<UiText> coinText;
    /// Found below this object when not set.
    Ref<CoinsStream> coinsStream;
    bool closePanelOnGain = false;

    void GainGold(int count, Callback<> onFinish = {});
    void ShowGoldCounter(bool show);
    void HideWindow(Callback<> onHide = {});

    static void Describe(TypeTable<GoldGainer>& type);

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroyed() override;
    void PauseStory();
    void ReleaseOnePause();

    int pausesTaken_ = 0;
};

} // namespace wenla
