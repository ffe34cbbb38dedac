/*
 * Forwards ad requests to the cross-promotion view and itself keeps only the list of formats given
 * to Init. A format must be in that list before IsReadyForShow can say yes, so nothing is ready
 * until Init has run, whatever windows the view holds.
 */
#include "ads/backfill/back_fill_implementation.h"

#include "ads/backfill/cross_promo_ads_view.h"
#include "ads/backfill/cross_promo_localizator.h"
#include "engine/core/log.h"

namespace wenla {

void CrossPromoImplementation::Init(const std::vector<AdsType>& adsTypes) {
    initedAdsTypes_ = adsTypes;
    view_->Init();
}

void CrossPromoImplementation::ShowReward(Callback<bool> closeCallback) {
    view_->ShowFullScreen(AdsType::Reward, std::move(closeCallback));
}

void CrossPromoImplementation::ShowRewardedInterstitial(Callback<bool> closeCallback) {
    view_->ShowFullScreen(AdsType::RewardedInterstitial, std::move(closeCallback));
}

void CrossPromoImplementation::ShowInterstitial(Callback<> closeCallback) {
    // The view answers with a bool for any full-screen format. An interstitial has no reward, so
    // the bool is dropped and only the close is passed on.
    view_->ShowFullScreen(AdsType::Interstitial, [closeCallback](bool) { closeCallback(); });
}

void CrossPromoImplementation::ShowBanner() {
    view_->ShowBanner();
}

void CrossPromoImplementation::HideBanner() {
    view_->HideBanner();
}

Vec2 CrossPromoImplementation::GetBannerSize() const {
    return view_->GetBannerSize();
}

bool CrossPromoImplementation::IsReadyForShow(AdsType type) const {
    return Contains(initedAdsTypes_, type) && view_->CanShow(type);
}

bool CrossPromoImplementation::IsExecutionNow(AdsType type) const {
    // Asks the view afresh, so no flag here can go stale when a window closes.
    return view_->IsWindowActive(type);
}

void BackFillImplementation::Init(const std::vector<AdsType>& adsTypes) {
    CrossPromoImplementation::Init(adsTypes);
    Log::Info("CrossPromo lang - {}", CrossPromoLocalizator().CurrentLangCode());
}

} // namespace wenla
