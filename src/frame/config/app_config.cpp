/*
 * Holds the lookups on the game's configuration: which games to promote, which settings apply in
 * the target store, and which page to open. Each lookup asks a map keyed by store, and each has
 * its own answer for a missing entry. The `Describe` methods tie the fields to their keys.
 */
#include "frame/config/app_config.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/types/type_table.h"
#include "frame/util/list_extensions.h"

namespace wenla {

void CrossPromoConfig::Describe(TypeTable<CrossPromoConfig>& type) {
    type.Field("AvailableCrossPromos", &CrossPromoConfig::AvailableCrossPromos);
}

// The pointer leads into the map, so it is good only until `AvailableCrossPromos` changes.
const std::vector<std::string>* CrossPromoConfig::GetPromosList() const {
    const std::vector<std::string>* own = AvailableCrossPromos.Find(TargetStore::StoreId());
    return own ? own : AvailableCrossPromos.Find(StoreId::DEFAULT);
}

std::string CrossPromoConfig::BackFillAppId() const {
    const std::vector<std::string>* promos = GetPromosList();
    return promos ? ListExtensions::GetRandomItem(*promos) : std::string();
}

// Drops whatever lists were there. If the target store is itself `DEFAULT`, both rounds write the
// same entry and only one list remains.
void CrossPromoConfig::DebugFillExampleData() {
    AvailableCrossPromos.Clear();
    for (const StoreId store : {TargetStore::StoreId(), StoreId::DEFAULT}) {
        AvailableCrossPromos[store] = {"org.example.sample"};
    }
}

void AppConfig::Describe(TypeTable<AppConfig>& type) {
    type.Field("AppId", &AppConfig::AppId)
        .Field("MobileStoreConfigs", &AppConfig::MobileStoreConfigs)
        .Field("CrossPromoConfig", &AppConfig::CrossPromoConfig)
        .Field("LocalizedAppName", &AppConfig::LocalizedAppName)
        .Field("LocalizedAppNameStores", &AppConfig::LocalizedAppNameStores)
        .Field("Links", &AppConfig::Links)
        .Field("OverrideAppID", &AppConfig::OverrideAppID)
        .Field("AdsPriorityEndpoint", &AppConfig::AdsPriorityEndpoint)
        .Field("Rating", &AppConfig::Rating)
        .Field("VotesCount", &AppConfig::VotesCount);
}

// Returns a copy, so changing the result does not touch the configuration. Unlike the list of
// promotions, this does not try a `DEFAULT` entry.
MobileStoreConfig AppConfig::ForTargetStore() const {
    if (const MobileStoreConfig* config = MobileStoreConfigs.Find(TargetStore::StoreId())) {
        return *config;
    }
    Log::Warning("The app configuration has no settings for {}; using the defaults", TargetStore::StoreId());
    return {};
}

// A missing link opens nothing, as the device refuses an empty address.
void AppConfig::OpenStorePage(StoreId store) const {
    const std::string* link = Links.Find(store);
    Device::OpenLink(link ? *link : std::string());
}

void AppConfig::DebugFillExampleData() {}

} // namespace wenla
