/*
 * Picks the ad implementations by target store: Build looks the store up in a table of member
 * functions and runs the one it finds, which fills implementations_. These functions take no
 * arguments, so Build has to store the view and the container in fields before it calls them.
 * STORE_GOOGLEPLAY alone gets a filled set, the three networks followed by the back-fill.
 */
#include "ads/ads_implementations_set_builder.h"

#include "ads/backfill/back_fill_implementation.h"
#include "ads/networks/network_implementations.h"

namespace wenla {

AdsImplementationSet AdsImplementations::Create(Container& container) {
    return {Make<AdmobImplementation>(container), Make<KidozImplementation>(container),
            Make<EngineAdsImplementation>(container)};
}

AdsImplementationSet AdsImplementationsSetBuilder::Build(const Ref<CrossPromoAdsView>& crossPromoAdsView,
                                                         Container& container) {
    crossPromoAdsView_ = crossPromoAdsView;
    diContainer_ = &container;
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
    // The move is spelled out because a returned member would otherwise be copied. The clear at
    // the start of Build gives the next call an empty list again.
    return std::move(implementations_);
}

void AdsImplementationsSetBuilder::GooglePlayStore() {
    implementations_ = AdsImplementations::Create(*diContainer_);
    implementations_.push_back(Make<BackFillImplementation>(crossPromoAdsView_));
}

void AdsImplementationsSetBuilder::EditorStore() {
    implementations_.push_back(Make<BackFillImplementation>(crossPromoAdsView_));
}

} // namespace wenla
