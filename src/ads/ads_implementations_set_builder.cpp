#include "ads/ads_implementations_set_builder.h"

#include "frame/config/store_id.h"

namespace wenla {

AdsImplementationSet AdsImplementations::Create(Container&) {
    return {};
}

AdsImplementationSet AdsImplementationsSetBuilder::Build(Container& container) {
    return TargetStore::StoreId() == StoreId::STORE_GOOGLEPLAY ? GooglePlayStore(container)
                                                               : AdsImplementationSet();
}

AdsImplementationSet AdsImplementationsSetBuilder::GooglePlayStore(Container& container) {
    return AdsImplementations::Create(container);
}

} // namespace wenla
