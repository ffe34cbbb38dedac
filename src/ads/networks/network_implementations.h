/// The three networks' adapters: each starts its kit once, then hands every call to a format's script.
#pragma once

#include "ads/i_ads_implementation.h"
#include "ads/networks/banner_ad_scripts.h"
#include "ads/networks/fullscreen_ad_scripts.h"
#include "engine/scene/container.h"

#include <functional>
#include <optional>

namespace wenla {

class IMainThreadExecutor;

class NetworkImplementation : public IAdsImplementation {
public:
    /// Of each network's kit, for the whole run.
    WENLA_NESTED_ENUM(InitState, NotStarted, Started, Finished)

    /// Tests its condition at once, and again every `delay` seconds of real time for as long as it holds;
    /// then calls back. A wait asked for while one runs is dropped.
    class AWaitFor {
    public:
        virtual ~AWaitFor() = default;
        void Wait(Component& host, Callback<> onFinish);

    protected:
        AWaitFor(std::function<bool()> predicate, float delay)
            : predicate_(std::move(predicate)), delay_(delay) {}

    private:
        static Routine Cor_WaitFor(std::function<bool()> predicate, float delay, Callback<> onFinish);

        TaskHandle running_;
        std::function<bool()> predicate_;
        float delay_;
    };
    class WaitForInternetReachability final : public AWaitFor {
    public:
        WaitForInternetReachability();
    };
    class WaitForCanRequestAds final : public AWaitFor {
    public:
        WaitForCanRequestAds();
    };

    std::string ImplId() const override { return EnumName(network_); }

    /// Waits, for as long as it takes, until the kit may be started.
    void Init(const std::vector<AdsType>& adsTypes) override;

    void ShowReward(Callback<bool> closeCallback) override {
        Show(AdsType::Reward, std::move(closeCallback));
    }
    /// Throws if the network has no such format.
    void ShowRewardedInterstitial(Callback<bool> closeCallback) override;
    void ShowInterstitial(Callback<> closeCallback) override;
    /// Calls back at once if the network has no such format.
    void ShowAppOpen(Callback<> closeCallback) override;
    void ShowBanner() override { Banner().Show(); }
    void HideBanner() override { Banner().Hide(); }
    Vec2 GetBannerSize() const override { return Banner().GetBannerSize(); }

    bool AppOpen_IsPaused() const override { return false; }
    void SetAppOpen_IsPaused(bool /*paused*/) override {}
    bool IsReadyForShow(AdsType type) const override;
    bool IsExecutionNow(AdsType type) const override;
    void Dispose() override;

protected:
    /// One script for each format, in the order in which they are started.
    /// Takes the build's store settings from the container's app configuration, and starts nothing.
    NetworkImplementation(Container& container, AdNetwork network,
                          std::vector<Hold<NetworkAdScript>> scripts);

    /// What the kit's services are resolved from.
    template <class Service>
    Service& The() const {
        return container_.Resolve<Service>();
    }

    /// Runs `start` once the kit may be started: here, once there is a network.
    virtual void AwaitStart(Component& host, Callback<> start);
    virtual AdKitSettings KitSettings(const MobileStoreConfig& settings) const = 0;
    /// Called with the kit's answer to its start on whatever thread the kit gives it on.
    virtual void OnStartReply(const AdKitAnswer& answer) { OnKitAnswered(answer); }
    virtual void OnKitAnswered(const AdKitAnswer& answer) = 0;
    /// The kit has just been asked to start.
    virtual void OnKitStarting(Component& /*host*/) {}

    /// Once; says whether this was the time.
    bool StartScripts();
    /// Each script in use receives `Init`, in order.
    void InitScripts();
    bool ScriptsStarted() const { return scriptsStarted_; }
    NetworkAdScript* Script(AdsType type) const;
    IAdKit& Kit() const { return IAdKits::Current(network_); }

    WaitForInternetReachability internetReachability;
    /// Taken by `Init`. It lasts for the run, so another thread may hold it.
    IMainThreadExecutor* executor_ = nullptr;

private:
    void InitAds();
    void Show(AdsType type, Callback<bool> closeCallback) const;
    BannerAdScript& Banner() const;

    /// Those of `scripts_` that were asked for, once the waits before the start are over.
    std::vector<Ref<NetworkAdScript>> InUse() const;
    /// Those in use of that format; more than one is a mistake in the adapter, noted for developers.
    std::vector<Ref<NetworkAdScript>> InUseOf(AdsType type, std::string_view asked) const;

    Container& container_;
    MobileStoreConfig settings_;
    AdNetwork network_;
    std::vector<Hold<NetworkAdScript>> scripts_;
    std::vector<AdsType> wanted_;
    bool adsChosen_ = false;
    bool scriptsStarted_ = false;
};

class AdmobImplementation final : public NetworkImplementation {
public:
    explicit AdmobImplementation(Container& container);

    std::string Description() const override { return "AdMob 9.1.1 (EA 4.12.1)"; }
    std::string PriorityId() const override { return "admob"; }
    bool AppOpen_IsPaused() const override { return AppOpen().IsPaused; }
    void SetAppOpen_IsPaused(bool paused) override { AppOpen().IsPaused = paused; }
    /// Also passes on the app-open ad's requests, until `Dispose`.
    void Init(const std::vector<AdsType>& adsTypes) override;
    void Dispose() override;

private:
    /// Waits for a network, and then for consent.
    void AwaitStart(Component& host, Callback<> start) override;
    AdKitSettings KitSettings(const MobileStoreConfig& settings) const override;
    /// This kit may answer on any thread.
    void OnStartReply(const AdKitAnswer& answer) override;
    void OnKitAnswered(const AdKitAnswer& answer) override;
    void HandleAppOpenRequest();
    AdmobAppOpen& AppOpen() const;

    WaitForCanRequestAds canRequestAds;
};

class KidozImplementation final : public NetworkImplementation, public AppOpenNotices {
public:
    explicit KidozImplementation(Container& container);

    std::string Description() const override { return "Standalone 8.9.7"; }
    std::string PriorityId() const override { return "kidoz_standalone"; }

private:
    AdKitSettings KitSettings(const MobileStoreConfig& settings) const override;
    void OnKitAnswered(const AdKitAnswer& answer) override;
    void OnInitSucces(const std::string& text);
    void OnInitError(const std::string& text) const;
};

class EngineAdsImplementation final : public NetworkImplementation, public AppOpenNotices {
public:
    explicit EngineAdsImplementation(Container& container);

    std::string Description() const override;
    std::string PriorityId() const override { return "engineads_standalone"; }

private:
    AdKitSettings KitSettings(const MobileStoreConfig& settings) const override;
    void OnKitAnswered(const AdKitAnswer& answer) override;
    /// Whichever reports it first, the kit or the poll.
    void OnInitializationComplete();
    void OnInitializationFailed(const std::string& error, const std::string& message) const;
    void OnKitStarting(Component& host) override;
    /// This kit may start without saying so, even after it has reported a failure.
    Routine WaitInit();

    /// The kit's, read once.
    mutable std::optional<std::string> version_;
    TaskHandle startPoll_;
};

} // namespace wenla
