#include "ads/ads_implementations_set_builder.h"

#include "ads/backfill/back_fill_implementation.h"
#include "ads/networks/network_implementations.h"

namespace wenla {

AdsImplementationSet AdsImplementations::Create() {
    return {Make<AdmobImplementation>(), Make<KidozImplementation>(), Make<EngineAdsImplementation>()};
}

AdsImplementationSet AdsImplementationsSetBuilder::Build(const Ref<CrossPromoAdsView>& crossPromoAdsView) {
    crossPromoAdsView_ = crossPromoAdsView;
    implementations_.clear();
    if (storeBuilder_.empty()) {
        storeBuilder_ = {
            {StoreId::STORE_GOOGLEPLAY, &AdsImplementationsSetBuilder::GooglePlayStore},
            {StoreId::STORE_APPSTORE, &AdsImplementationsSetBuilder::AppStore},
            {StoreId::STORE_AMAZON, &AdsImplementationsSetBuilder::AmazonStore},
            {StoreId::STORE_HUAWEI, &AdsImplementationsSetBuilder::HuaweiStore},
            {StoreId::STORE_YANDEX, &AdsImplementationsSetBuilder::YandexStore},
            {StoreId::STORE_CRAZY, &AdsImplementationsSetBuilder::CrazyGamesStore},
            {StoreId::STORE_PIX, &AdsImplementationsSetBuilder::GamePixStore},
            {StoreId::STORE_DISTRIBUTION, &AdsImplementationsSetBuilder::GameDistributionStore},
        };
    }
    if (const auto builder = storeBuilder_.find(TargetStore::StoreId()); builder != storeBuilder_.end()) {
        (this->*builder->second)();
    }
    return std::move(implementations_);
}

void AdsImplementationsSetBuilder::GooglePlayStore() {
    implementations_ = AdsImplementations::Create();
    implementations_.push_back(Make<BackFillImplementation>(crossPromoAdsView_));
}

} // namespace wenla
