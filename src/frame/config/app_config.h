/// The configuration of this game, or of one that it promotes. The fields are named as their JSON keys.
#pragma once

#include "engine/core/lists.h"
#include "frame/config/mobile_store_config.h"
#include "frame/config/store_id.h"

namespace wenla {

struct CrossPromoConfig {
    OrderedMap<StoreId, std::vector<std::string>> AvailableCrossPromos;

    /// The target store's list, even an empty one, else the `DEFAULT` list, else null.
    const std::vector<std::string>* GetPromosList() const;
    /// Drawn anew at every call; empty when there is nothing to promote.
    std::string BackFillAppId() const;
    void DebugFillExampleData();

    static void Describe(TypeTable<CrossPromoConfig>& type);
};

struct AppConfig {
    using NamesByLanguage = OrderedMap<std::string, std::string>;

    std::string AppId;
    OrderedMap<StoreId, MobileStoreConfig> MobileStoreConfigs;
    wenla::CrossPromoConfig CrossPromoConfig;
    NamesByLanguage LocalizedAppName;
    OrderedMap<StoreId, NamesByLanguage> LocalizedAppNameStores;
    /// Its page in each store.
    OrderedMap<StoreId, std::string> Links;
    OrderedMap<StoreId, std::string> OverrideAppID;
    /// Where the list of ad priorities is asked for; with none, nobody is asked.
    std::string AdsPriorityEndpoint;
    float Rating = 0;
    int VotesCount = 0;

    /// The target store's settings. A missing entry is logged, and gives the defaults.
    MobileStoreConfig ForTargetStore() const;
    void OpenStorePage(StoreId store) const;
    /// Leaves it as it is.
    void DebugFillExampleData();

    static void Describe(TypeTable<AppConfig>& type);
};

} // namespace wenla
