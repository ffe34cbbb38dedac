/// Makes, but does not start, the ad implementations of the target store.
#pragma once

#include "ads/i_ads_implementation.h"
#include "frame/config/store_id.h"

#include <map>

namespace wenla {

class Container;
class CrossPromoAdsView;

using AdsImplementationSet = std::vector<Hold<IAdsImplementation>>;

class AdsImplementations {
public:
    /// The networks' adapters.
    static AdsImplementationSet Create(Container& container);
};

/// One for each set that is built.
class AdsImplementationsSetBuilder {
public:
    /// Empty for every store but one, and for a store that has no builder.
    AdsImplementationSet Build(const Ref<CrossPromoAdsView>& crossPromoAdsView, Container& container);

private:
    using StoreBuilder = void (AdsImplementationsSetBuilder::*)();

    void GooglePlayStore();
    // No network of ours serves these stores.
    void AppStore() {}
    void AmazonStore() {}
    void HuaweiStore() {}
    void YandexStore() {}
    void CrazyGamesStore() {}
    void GamePixStore() {}
    void GameDistributionStore() {}
    /// For playing on a desktop: the back-fill alone. Not in the table.
    void EditorStore();

    Ref<CrossPromoAdsView> crossPromoAdsView_;
    AdsImplementationSet implementations_;
    Container* diContainer_ = nullptr;
    /// Filled on first use.
    std::map<StoreId, StoreBuilder> storeBuilder_;
};

} // namespace wenla
