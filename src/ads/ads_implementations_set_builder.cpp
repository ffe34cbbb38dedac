#include "ads/ads_implementations_set_builder.h"

#include "ads/backfill/back_fill_implementation.h"
#include "ads/networks/network_implementations.h"
#include "frame/config/store_id.h"

namespace wenla {

AdsImplementationSet AdsImplementations::Create() {
    return {Make<AdmobImplementation>(), Make<KidozImplementation>(), Make<EngineAdsImplementation>()};
}

AdsImplementationSet AdsImplementationsSetBuilder::Build(const Ref<CrossPromoAdsView>& view) {
    return TargetStore::StoreId() == StoreId::STORE_GOOGLEPLAY ? GooglePlayStore(view)
                                                               : AdsImplementationSet();
}

AdsImplementationSet AdsImplementationsSetBuilder::GooglePlayStore(const Ref<CrossPromoAdsView>& view) {
    AdsImplementationSet set = AdsImplementations::Create();
    set.push_back(Make<BackFillImplementation>(view));
    return set;
}

} // namespace wenla
