/// What the game may ask of advertising. A request that cannot be met is answered at once.
#pragma once

#include "ads/ads_type.h"
#include "engine/core/event.h"
#include "engine/core/geometry.h"

namespace wenla {

class IAdsService {
public:
    virtual ~IAdsService() = default;

    virtual Event<>& OnBannerStateUpdated() = 0;
    virtual void Init(const std::vector<AdsType>& adsTypes) = 0;

    /// These two say whether the reward was earned.
    virtual void ShowReward(Callback<bool> closeCallback) = 0;
    virtual void ShowRewardedInterstitial(Callback<bool> closeCallback) = 0;
    virtual void ShowInterstitial(Callback<> closeCallback) = 0;
    virtual bool IsInterstitialOnCooldown() const = 0;

    virtual void ShowBanners() = 0;
    virtual void HideBanners() = 0;
    virtual bool IsBannerShowed() const = 0;
    virtual bool IsBannerPaused() const = 0;
    /// In screen pixels.
    virtual Vec2 GetBannerSize() const = 0;

    /// A format stays paused until every suspender has resumed it.
    virtual void Pause(AdsType type, const Object& suspender) = 0;
    virtual void Resume(AdsType type, const Object& suspender) = 0;

    virtual bool SupportedInThisPlatform() const = 0;
    virtual bool SupportedInThisPlatform(AdsType type) const = 0;
    virtual bool IsReadyForShow(AdsType type) const = 0;
    /// From a real network, not one of the game's own promotions.
    virtual bool IsReadyForShow_RealAd(AdsType type) const = 0;
    virtual bool IsAnyFullscreenAdsShowing() const = 0;
};

} // namespace wenla
