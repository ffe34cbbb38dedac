/// The scripts of the formats that cover the game.
#pragma once

#include "ads/networks/network_ad_script.h"
#include "engine/core/event.h"

namespace wenla {

class FullscreenAdScript : public NetworkAdScript {
public:
    /// How it learns whether the reward was earned.
    enum class Reward { None, ByEvent, ByEventThatMayComeLate, ByCompletion };

    /// When it is not ready it does nothing, and never calls back.
    void Show(Callback<bool> onClose);
    bool IsReadyToShow() const override;
    bool IsExecutingNow() const override { return isShowing_; }

protected:
    FullscreenAdScript(AdNetwork network, AdsType type, Unit unit, Reward reward = Reward::None)
        : NetworkAdScript(network, type, unit), reward_(reward) {}

    void OnEvent(const AdEvent& event) override;

private:
    void LoadAd() override;
    void OnClosed(bool completed);
    void OnFailedToOpen(const std::string& reason);
    Routine CorWaitEarnReward();
    void HandleOnClose();
    void Finish(bool error);

    Reward reward_;
    Callback<bool> onClose_;
    TaskHandle rewardWait_;
    bool isShowing_ = false;
    bool isPlayerEarnReward_ = false;
};

struct AdmobInterstitial final : FullscreenAdScript {
    AdmobInterstitial()
        : FullscreenAdScript(AdNetwork::Admob, AdsType::Interstitial,
                             &MobileStoreConfig::Admob_idInterstitial) {}
};

struct AdmobReward final : FullscreenAdScript {
    AdmobReward()
        : FullscreenAdScript(AdNetwork::Admob, AdsType::Reward, &MobileStoreConfig::Admob_idReward,
                             Reward::ByEventThatMayComeLate) {}
};

struct AdmobRewardedInterstitial final : FullscreenAdScript {
    AdmobRewardedInterstitial()
        : FullscreenAdScript(AdNetwork::Admob, AdsType::RewardedInterstitial,
                             &MobileStoreConfig::Admob_idRewardInterstitial, Reward::ByEvent) {}
};

struct KidozInterstitial final : FullscreenAdScript {
    KidozInterstitial() : FullscreenAdScript(AdNetwork::Kidoz, AdsType::Interstitial, nullptr) {}
};

struct KidozReward final : FullscreenAdScript {
    KidozReward()
        : FullscreenAdScript(AdNetwork::Kidoz, AdsType::Reward, nullptr, Reward::ByEventThatMayComeLate) {}
};

struct EngineAdsInterstitial final : FullscreenAdScript {
    EngineAdsInterstitial()
        : FullscreenAdScript(AdNetwork::EngineAds, AdsType::Interstitial,
                             &MobileStoreConfig::EngineAds_idInterstitial) {}
};

struct EngineAdsReward final : FullscreenAdScript {
    EngineAdsReward()
        : FullscreenAdScript(AdNetwork::EngineAds, AdsType::Reward, &MobileStoreConfig::EngineAds_idReward,
                             Reward::ByCompletion) {}
};

/// Asks to be shown when the game comes back to the foreground. Starts only if the settings say so.
class AdmobAppOpen final : public FullscreenAdScript {
public:
    Event<> OnAppOpenRequest;
    bool IsPaused = false;

    AdmobAppOpen()
        : FullscreenAdScript(AdNetwork::Admob, AdsType::AppOpen, &MobileStoreConfig::Admob_idAppopen) {}

    void Init(Component& host, IMainThreadExecutor& executor, const AppConfig& config) override;
    /// Stops hearing of the game going to the background and back.
    void Dispose() override;
    void RequestShow() const { OnAppOpenRequest.Raise(); }

private:
    void OnEvent(const AdEvent& event) override;
};

} // namespace wenla
