/*
 * Chooses the way of rating once, in Construct, and keeps a flag in the device settings that the
 * player has been asked. TryToRate and BadVote both set the flag. TryToRate does not consult it,
 * so callers who want to ask only once must check AlreadyRated themselves.
 */
#include "frame/stores/rate_service.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/types/type_table.h"
#include "frame/config/app_config_provider.h"
#include "frame/popups/i_popup_service.h"
#include "frame/webbridge/i_external_cmds_service.h"

namespace wenla {

namespace {

// Changing this key would make AlreadyRated false again for players whose flag is stored under it.
constexpr std::string_view kAlreadyRatedKey = "com.rate.alreadyRated";

} // namespace

void RateService::Describe(TypeTable<RateService>& type) {
    type.Inject(&RateService::Construct);
}

void RateService::Construct(IPopupService& popupsService, IExternalCmdsService& externalCmdsService,
                            IAppConfigProvider& appConfigProvider) {
    appConfigProvider_ = appConfigProvider;
    switch (TargetStore::StoreId()) {
    case StoreId::STORE_GOOGLEPLAY:
        implementation_ = Make<GooglePlayRateImplementation>(appConfigProvider);
        break;
    case StoreId::STORE_APPSTORE:
        implementation_ = Make<AppStoreRateImplementation>(appConfigProvider);
        break;
    case StoreId::STORE_HUAWEI:
        implementation_ = Make<HuaweiRateImplementation>(appConfigProvider);
        break;
    case StoreId::STORE_YANDEX:
        implementation_ = Make<YandexStoreImplementation>(popupsService, externalCmdsService);
        break;
    default:
        break;
    }
}

bool RateService::AlreadyRated() const {
    // The key's presence is what counts, not its value.
    return Device::Settings().Has(kAlreadyRatedKey);
}

void RateService::TryToRate() {
    // Set before the implementation runs, so the flag stays whatever the player then does, and is
    // set even where there is no implementation.
    MarkRated();
    if (implementation_) {
        implementation_->TryToRate();
    } else {
        Log::Info("Rate not Implemented");
    }
}

void RateService::MarkRated() {
    Device::Settings().SetInt(kAlreadyRatedKey, 1);
}

} // namespace wenla
