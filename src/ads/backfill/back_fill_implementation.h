/// The ad service's last resort: promotions of the maker's other apps, in windows of our own.
#pragma once

#include "ads/i_ads_implementation.h"

namespace wenla {

// Presents the cross-promotion windows as one more ad implementation, so that the ad service can
// call them just as it calls a network. The base class does the work through the view it is given,
// and the derived one changes the ids and logs the language on Init. App-open ads are not served:
// such a request is closed at once, and their pause is ignored.
class CrossPromoAdsView;

class CrossPromoImplementation : public IAdsImplementation, public AppOpenNotices {
public:
    explicit CrossPromoImplementation(Ref<CrossPromoAdsView> view) : view_(std::move(view)) {}

    std::string ImplId() const override { return "CrossPromo"; }
    std::string Description() const override { return "Not supported"; }
    std::string PriorityId() const override { return "crosspromo"; }
    // Makes AdsService put it in use without waiting for the network ranking, and leave it out of
    // IsReadyForShow_RealAd.
    bool IsInHouse() const override { return true; }

    void Init(const std::vector<AdsType>& adsTypes) override;
    void ShowReward(Callback<bool> closeCallback) override;
    void ShowRewardedInterstitial(Callback<bool> closeCallback) override;
    void ShowInterstitial(Callback<> closeCallback) override;
    void ShowAppOpen(Callback<> closeCallback) override { closeCallback(); }
    void ShowBanner() override;
    void HideBanner() override;
    Vec2 GetBannerSize() const override;
    bool AppOpen_IsPaused() const override { return false; }
    void SetAppOpen_IsPaused(bool /*paused*/) override {}
    bool IsReadyForShow(AdsType type) const override;
    bool IsExecutionNow(AdsType type) const override;
    void Dispose() override {}

private:
    Ref<CrossPromoAdsView> view_;
    std::vector<AdsType> initedAdsTypes_;
};

class BackFillImplementation final : public CrossPromoImplementation {
public:
    using CrossPromoImplementation::CrossPromoImplementation;

    std::string ImplId() const override { return "BackFill"; }
    std::string Description() const override { return {}; }
    std::string PriorityId() const override { return "backfill"; }
    void Init(const std::vector<AdsType>& adsTypes) override;
};

} // namespace wenla
