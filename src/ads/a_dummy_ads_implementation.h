/// An implementation that has nothing to show; a base for one that has only a few formats.
#pragma once

#include "ads/i_ads_implementation.h"
#include "engine/core/text_tools.h"

namespace wenla {

// Answers a show request by running its close callback at once, with false where a reward was at
// stake, so a caller that waits for the close is not left hanging. Here nothing is ready or
// executing, and there is no banner to measure. PriorityId is the lower-cased ImplId with a
// suffix: "Abc" gives "abc_dummy". The app-open pause is only stored and handed back.
class ADummyAdsImplementation : public IAdsImplementation, public AppOpenNotices {
public:
    std::string Description() const override { return "DUMMY!"; }
    std::string PriorityId() const override { return ToLower(ImplId()) + "_dummy"; }

    void Init(const std::vector<AdsType>&) override {}
    void ShowReward(Callback<bool> closeCallback) override { closeCallback(false); }
    void ShowRewardedInterstitial(Callback<bool> closeCallback) override { closeCallback(false); }
    void ShowInterstitial(Callback<> closeCallback) override { closeCallback(); }
    void ShowAppOpen(Callback<> closeCallback) override { closeCallback(); }
    void ShowBanner() override {}
    void HideBanner() override {}
    Vec2 GetBannerSize() const override { return {}; }
    bool IsReadyForShow(AdsType) const override { return false; }
    bool IsExecutionNow(AdsType) const override { return false; }
    void Dispose() override {}

    bool AppOpen_IsPaused() const override { return appOpenIsPaused_; }
    void SetAppOpen_IsPaused(bool paused) override { appOpenIsPaused_ = paused; }

private:
    bool appOpenIsPaused_ = false;
};

} // namespace wenla
