/// The one way to advertisements: it picks who serves a request, and keeps the pauses and the cool-down.
#pragma once

#include "ads/ads_implementations_set_builder.h"
#include "ads/i_ads_service.h"
#include "engine/core/lists.h"
#include "engine/scene/component.h"

namespace wenla {

class Container;
class IAppOpenEventDispatcher;

/// The game never calls `Init`, so no implementation is in use and every request is answered at once.
class AdsService final : public Component, public IAdsService, public IAdsDebugInfo {
public:
    using List = std::vector<Ref<IAdsImplementation>>;

    Ref<CrossPromoAdsView> crossPromoAdsView;

    void Construct(Container& container);
    /// Before `Init`: takes these in place of the target store's.
    void ReplaceImplementations(AdsImplementationSet implementations);
    void Init(const std::vector<AdsType>& adsTypes) override;

    void ShowReward(Callback<bool> closeCallback) override;
    void ShowRewardedInterstitial(Callback<bool> closeCallback) override;
    void ShowInterstitial(Callback<> closeCallback) override;
    /// Only if the one that asks is also the first that is ready.
    void ShowAppOpen(IAdsImplementation& requester);
    bool IsInterstitialOnCooldown() const override { return interstitialTimer_ > 0; }

    Event<>& OnBannerStateUpdated() override { return onBannerStateUpdated_; }
    void ShowBanners() override { Resume(AdsType::Banner, bannerGeneralPermission_); }
    void HideBanners() override { Pause(AdsType::Banner, bannerGeneralPermission_); }
    bool IsBannerShowed() const override { return isBannerShowedFactualy_; }
    bool IsBannerPaused() const override { return paused_.Has(AdsType::Banner); }
    Vec2 GetBannerSize() const override;
    /// Replaces the banner on the screen when a better implementation has one ready.
    void CheckAndSelectBannerByPriority();

    void Pause(AdsType type, const Object& suspender) override;
    void Resume(AdsType type, const Object& suspender) override;

    bool SupportedInThisPlatform() const override { return true; }
    bool SupportedInThisPlatform(AdsType) const override { return true; }
    bool IsReadyForShow(AdsType type) const override { return static_cast<bool>(FirstReady(type)); }
    bool IsReadyForShow_RealAd(AdsType type) const override;
    bool IsAnyFullscreenAdsShowing() const override;

    List Implementations() const override;
    List ImplementationsToTrack() const override { return usedImplementations_; }

    static void Describe(TypeTable<AdsService>& type);

private:
    using ShowRewarded = void (IAdsImplementation::*)(Callback<bool>);

    void OnUpdate() override;

    void RankNetworks(const List& networks);
    void StartOnce(const List& implementations);
    /// Starts them and puts them, in their order, ahead of all that are in use.
    void UseFirst(const List& implementations);
    Ref<IAdsImplementation> FirstReady(AdsType type) const;
    /// None while the format is paused.
    Ref<IAdsImplementation> ServerOf(AdsType type) const;
    List Executing(AdsType type) const;

    void ShowForReward(AdsType type, ShowRewarded show, Callback<bool> closeCallback);
    /// Answers the number of the show that begins.
    int BeginFullscreen();
    /// Does nothing unless that show is still the present one.
    void EndFullscreen(int show);
    Routine JustInCaseUnPause(int show);

    void OnPauseStateChanged(AdsType type, bool paused);
    void ShowBannerOf(IAdsImplementation& implementation);
    void HideExecutingBanners() const;

    Container* diContainer_ = nullptr;
    AdsImplementationSet implementations_;
    /// Those that the priority list turns off.
    List unusedImplementations_;
    /// The highest priority first.
    List usedImplementations_;
    List startedImplementations_;
    std::vector<AdsType> adsTypes_;
    Ref<IAppOpenEventDispatcher> appOpenEventDispatcher_;

    float interstitialCooldown_ = 0;
    float interstitialTimer_ = 0;
    float bannerCheckDelay_ = 0;
    float checkBannerTimer_ = 0;

    bool isBannerShowedFactualy_ = false;
    Event<> onBannerStateUpdated_;

    /// The suspenders of each paused format. They are only compared, never used.
    OrderedMap<AdsType, std::vector<const Object*>> paused_;
    Object debugBannerKey_;
    Object otherFullscreenAdIsShowingNow_;
    Object appOpenShowingNow_;
    Object bannerGeneralPermission_;

    int showsBegun_ = 0;
    /// The number of the full-screen show that holds the game, if one does.
    std::optional<int> presentShow_;
    /// The present interstitial's callback, until its close or the emergency tap has run it.
    Callback<> emergencyCallBack_;
    TaskHandle clickWaitForCloseAds_;
};

} // namespace wenla
