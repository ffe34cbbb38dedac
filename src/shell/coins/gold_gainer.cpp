/*
 * Plays the celebration for coins that somebody else has credited. A raised GoldGained reaches
 * GainGold, which pauses a running story, grows the pile and sends the coins to the counter; their
 * arrival leads to HideWindow, and the end of its shrinking gives the pause back. The pauses taken
 * are counted, so each is given back once, however the celebration ends.
 */
#include "shell/coins/gold_gainer.h"

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_text.h"
#include "frame/coins/coins_stream.h"
#include "shell/coins/gold_counter.h"
#include "shell/coins/gold_counter_panel.h"
#include "shell/util/singleton.h"
#include "story/engine/story_mod_controller.h"

namespace wenla {

namespace {

constexpr float kPileScale = 1 / 1.5f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kShrinkSeconds = 1;

} // namespace

void GoldGainer::Describe(TypeTable<GoldGainer>& type) {
    type.Required("goldGainPanel", &GoldGainer::goldGainPanel)
        .Required("goldCounter", &GoldGainer::goldCounter)
        .Required("coins", &GoldGainer::coins)
        .Required("coinText", &GoldGainer::coinText)
        .Field("coinsStream", &GoldGainer::coinsStream)
        .Field("closePanelOnGain", &GoldGainer::closePanelOnGain)
        .Operation("ShowGoldCounter", &GoldGainer::ShowGoldCounter)
        // Ready before a scene's controller pays a reward from its own start.
        .Order(-1);
}

void GoldGainer::OnWake() {
    ClaimSingleton(Instance, *this);
}

void GoldGainer::OnStart() {
    GoldCounter::GoldGained.Add(*this, [this](int amount) { GainGold(amount); });
}

void GoldGainer::OnDestroyed() {
    // Destroyed in mid-celebration, this object would otherwise leave the story paused for good.
    while (pausesTaken_ > 0) {
        ReleaseOnePause();
    }
}

void GoldGainer::GainGold(int count, Callback<> onFinish) {
    PauseStory();
    goldGainPanel->SetActive(true);
    // The pile grows from nothing, whatever scale the scene gave it.
    coins->SetLocalScale({});
    Tweens::Scale(*coins, kPileScale, kGrowSeconds).WithEase(Ease::OutBounce);
    coinText->SetText(Format("x{}", count));
    ShowGoldCounter(true);

    if (!coinsStream) {
        coinsStream = Owner().FindBelow<CoinsStream>(Search::IncludeInactive);
    }
    Log::Info("Start gaining gold from {0} {1}", static_cast<bool>(coinsStream),
              coinsStream ? coinsStream->Type().name : "");
    const auto onArrived = [this, onFinish] {
        Log::Info("Gold gained");
        if (closePanelOnGain) {
            ShowGoldCounter(false);
        }
        HideWindow(onFinish);
    };
    coinsStream->Play(coinText->Position(), goldCounter->Position(), {*this, onArrived});
}

void GoldGainer::ShowGoldCounter(bool show) {
    // A panel of its own kind slides by its animator, and a plain object is just switched.
    // Inactive ones are searched too, because a panel that starts hidden has switched itself off.
    if (const Ref<GoldCounterPanel> panel =
            goldCounter->FindBelow<GoldCounterPanel>(Search::IncludeInactive)) {
        panel->ShowWindow(show);
    } else {
        goldCounter->SetActive(show);
    }
}

void GoldGainer::HideWindow(Callback<> onHide) {
    Tweens::Scale(*coins, 0, kShrinkSeconds)
        .WithEase(Ease::InBack)
        .LinkTo(Owner())
        .OnKill(*this, [this, onHide] {
            ReleaseOnePause();
            goldGainPanel->SetActive(false);
            onHide();
        });
}

void GoldGainer::PauseStory() {
    // Outside a story nothing is paused or counted. Two celebrations that overlap in a story bring
    // the count to 2, and each HideWindow takes one off.
    if (StoryModController::InStoryMod()) {
        StoryModController::Instance->SetInPause(true);
        ++pausesTaken_;
    }
}

void GoldGainer::ReleaseOnePause() {
    if (pausesTaken_ == 0) {
        return;
    }
    // Counted down even when the controller is already gone, or the loop in OnDestroyed would
    // never end.
    --pausesTaken_;
    if (StoryModController::Instance) {
        StoryModController::Instance->SetInPause(false);
    }
}

} // namespace wenla
