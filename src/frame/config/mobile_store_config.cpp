/*
 * Ties each setting of one store to the key under which it is read, and holds no other logic.
 * `AppConfig` keeps one such set per store in `MobileStoreConfigs`, and `ForTargetStore` picks the
 * set to use. The prefix of a name tells which ad network the setting belongs to, and the few
 * without one stand apart from those groups.
 */
#include "frame/config/mobile_store_config.h"

#include "engine/types/type_table.h"

namespace wenla {

// A new setting needs a member and an entry here, since the table lists each field by hand. The
// text and the member pointer are two separate things: renaming a member does not change its key,
// while changing the text changes which entry of the JSON is read. The texts now match the members
// letter for letter, `InterstitialColdownSeconds` included, so configurations have to use that
// very spelling.
void MobileStoreConfig::Describe(TypeTable<MobileStoreConfig>& type) {
    using Config = MobileStoreConfig;
    // The compiler can't tell a wrong pair from a right one when the types agree. If the key
    // "Admob_idReward" were given the member `Admob_idBanner`, it would still build, and the value
    // would land in the wrong place. Take care above all with the settings that recur from group
    // to group, such as the waits after a normal load and after an error, which differ only in
    // their prefix.
    type.Field("BannerCheckDelaySeconds", &Config::BannerCheckDelaySeconds)
        .Field("InterstitialColdownSeconds", &Config::InterstitialColdownSeconds)
        .Field("Account", &Config::Account)
        .Field("Admob_appIdKey", &Config::Admob_appIdKey)
        .Field("Admob_idInterstitial", &Config::Admob_idInterstitial)
        .Field("Admob_idReward", &Config::Admob_idReward)
        .Field("Admob_idRewardInterstitial", &Config::Admob_idRewardInterstitial)
        .Field("Admob_idBanner", &Config::Admob_idBanner)
        .Field("Admob_idAppopen", &Config::Admob_idAppopen)
        .Field("Admob_useAppOpen", &Config::Admob_useAppOpen)
        .Field("Admob_useSetTagForChildDirectedTreatmentTrue",
               &Config::Admob_useSetTagForChildDirectedTreatmentTrue)
        .Field("Admob_useNpa", &Config::Admob_useNpa)
        .Field("Admob_useMaxContentRatingG", &Config::Admob_useMaxContentRatingG)
        .Field("Admob_waitLoadAfterNormalSeconds", &Config::Admob_waitLoadAfterNormalSeconds)
        .Field("Admob_waitLoadAfterErrorSeconds", &Config::Admob_waitLoadAfterErrorSeconds)
        .Field("Admob_appOpenOrientation", &Config::Admob_appOpenOrientation)
        .Field("Admob_testDevices", &Config::Admob_testDevices)
        .Field("EngineAds_gameId", &Config::EngineAds_gameId)
        .Field("EngineAds_idInterstitial", &Config::EngineAds_idInterstitial)
        .Field("EngineAds_idReward", &Config::EngineAds_idReward)
        .Field("EngineAds_idBanner", &Config::EngineAds_idBanner)
        .Field("EngineAds_useTestMode", &Config::EngineAds_useTestMode)
        .Field("EngineAds_waitLoadAfterNormalSeconds", &Config::EngineAds_waitLoadAfterNormalSeconds)
        .Field("EngineAds_waitLoadAfterErrorSeconds", &Config::EngineAds_waitLoadAfterErrorSeconds)
        .Field("Kidoz_publisherId", &Config::Kidoz_publisherId)
        .Field("Kidoz_securityToken", &Config::Kidoz_securityToken)
        .Field("Kidoz_waitLoadAfterNormalSeconds", &Config::Kidoz_waitLoadAfterNormalSeconds)
        .Field("Kidoz_waitLoadAfterErrorSeconds", &Config::Kidoz_waitLoadAfterErrorSeconds)
        .Field("Huawei_idInterstitial", &Config::Huawei_idInterstitial)
        .Field("Huawei_idReward", &Config::Huawei_idReward)
        .Field("Huawei_idBanner", &Config::Huawei_idBanner)
        .Field("Huawei_idSplash", &Config::Huawei_idSplash)
        .Field("Huawei_splashOrientation", &Config::Huawei_splashOrientation)
        .Field("Huawei_splashTitle", &Config::Huawei_splashTitle)
        .Field("Huawei_splashSubText", &Config::Huawei_splashSubText)
        .Field("Huawei_useTestMode", &Config::Huawei_useTestMode)
        .Field("Huawei_waitLoadAfterNormalSeconds", &Config::Huawei_waitLoadAfterNormalSeconds)
        .Field("Huawei_waitLoadAfterErrorSeconds", &Config::Huawei_waitLoadAfterErrorSeconds)
        .Field("Yandex_idInterstitial", &Config::Yandex_idInterstitial)
        .Field("Yandex_idReward", &Config::Yandex_idReward)
        .Field("Yandex_idBanner", &Config::Yandex_idBanner)
        .Field("Yandex_idAppOpen", &Config::Yandex_idAppOpen)
        .Field("Yandex_waitLoadAfterNormalSeconds", &Config::Yandex_waitLoadAfterNormalSeconds)
        .Field("Yandex_waitLoadAfterErrorSeconds", &Config::Yandex_waitLoadAfterErrorSeconds)
        .Field("BackFill_skippableReward", &Config::BackFill_skippableReward)
        .Field("DISTRIBUTIONAppId", &Config::DISTRIBUTIONAppId);
}

} // namespace wenla
