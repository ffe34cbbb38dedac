/// The advertising settings for one store. The fields are named as their JSON keys.
#pragma once

#include "engine/core/enums.h"
#include "engine/types/describe.h"

namespace wenla {

/// The publisher's accounts at the stores.
WENLA_ENUM(AccountId, Main, Kids, Family, Stories, Workshop)

WENLA_ENUM(AdOrientation, Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation)

struct MobileStoreConfig {
    // Seconds before the next ad is loaded.
    static constexpr int kWaitAfterNormal = 1;
    // Default of the five `waitLoadAfterErrorSeconds` fields below, so a change here moves all
    // five networks at once.
    static constexpr int kWaitAfterError = 15;

    // Whole seconds, and 0 until set, like the interval below. The type admits negative values, so
    // a reader of either must be ready for them.
    int BannerCheckDelaySeconds = 0;
    int InterstitialColdownSeconds = 0;
    // `AccountLinks::GetLinkOf` makes the store link from this enumerator's name, so renaming an
    // account also changes its link.
    AccountId Account = AccountId::Main;

    std::string Admob_appIdKey;
    std::string Admob_idInterstitial;
    std::string Admob_idReward;
    std::string Admob_idRewardInterstitial;
    std::string Admob_idBanner;
    std::string Admob_idAppopen;
    // This switch and the three after it start as false, so an object that nobody has filled in
    // asks for none of them.
    bool Admob_useAppOpen = false;
    bool Admob_useSetTagForChildDirectedTreatmentTrue = false;
    bool Admob_useNpa = false;
    bool Admob_useMaxContentRatingG = false;
    // Each network has its own pair of waits. They share only the starting values, so one can be
    // tuned without touching the others.
    int Admob_waitLoadAfterNormalSeconds = kWaitAfterNormal;
    int Admob_waitLoadAfterErrorSeconds = kWaitAfterError;
    // The enumerators run from 1 for `Portrait` to 5 for `AutoRotation`. As 0 names no
    // orientation, the default has to be written out.
    AdOrientation Admob_appOpenOrientation = AdOrientation::Portrait;
    std::vector<std::string> Admob_testDevices;

    std::string EngineAds_gameId;
    std::string EngineAds_idInterstitial;
    std::string EngineAds_idReward;
    std::string EngineAds_idBanner;
    bool EngineAds_useTestMode = false;
    int EngineAds_waitLoadAfterNormalSeconds = kWaitAfterNormal;
    int EngineAds_waitLoadAfterErrorSeconds = kWaitAfterError;

    std::string Kidoz_publisherId;
    std::string Kidoz_securityToken;
    int Kidoz_waitLoadAfterNormalSeconds = kWaitAfterNormal;
    int Kidoz_waitLoadAfterErrorSeconds = kWaitAfterError;

    std::string Huawei_idInterstitial;
    std::string Huawei_idReward;
    std::string Huawei_idBanner;
    std::string Huawei_idSplash;
    // Plain text, unlike `Admob_appOpenOrientation`, so the compiler does not hold it to the names
    // of `AdOrientation`.
    std::string Huawei_splashOrientation;
    std::string Huawei_splashTitle;
    std::string Huawei_splashSubText;
    bool Huawei_useTestMode = false;
    int Huawei_waitLoadAfterNormalSeconds = kWaitAfterNormal;
    int Huawei_waitLoadAfterErrorSeconds = kWaitAfterError;

    std::string Yandex_idInterstitial;
    std::string Yandex_idReward;
    std::string Yandex_idBanner;
    std::string Yandex_idAppOpen;
    int Yandex_waitLoadAfterNormalSeconds = kWaitAfterNormal;
    int Yandex_waitLoadAfterErrorSeconds = kWaitAfterError;

    bool BackFill_skippableReward = false;
    std::string DISTRIBUTIONAppId;

    /// Leaves it as it is.
    void DebugFillExampleData() {}
    static void Describe(TypeTable<MobileStoreConfig>& type);
};

} // namespace wenla
