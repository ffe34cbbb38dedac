/// Makes, but does not start, the ad implementations of the target store.
#pragma once

#include "ads/i_ads_implementation.h"

namespace wenla {

class CrossPromoAdsView;

using AdsImplementationSet = std::vector<Hold<IAdsImplementation>>;

class AdsImplementations {
public:
    /// The networks' adapters.
    static AdsImplementationSet Create();
};

class AdsImplementationsSetBuilder {
public:
    /// Empty for every store but one.
    static AdsImplementationSet Build(const Ref<CrossPromoAdsView>& view);

private:
    static AdsImplementationSet GooglePlayStore(const Ref<CrossPromoAdsView>& view);
};

} // namespace wenla
