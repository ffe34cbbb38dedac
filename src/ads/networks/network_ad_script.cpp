/*
 * Carries out what the scripts of the three networks share: listening for a format's events,
 * asking for an ad, and asking again after a pause. `Init` copies the target store's settings,
 * passes events on to the main thread and starts the first load. After that `OnEvent` decides what
 * happens, with `RequestNewAdAfter` to drop the old ad and time the next load. AdMob differs in
 * that its requests carry extras and its ads have to be destroyed.
 */
#include "ads/networks/network_ad_script.h"

#include "engine/core/text_tools.h"
#include "frame/config/app_config.h"
#include "frame/root/i_main_thread_executor.h"

namespace wenla {

namespace {

// Picks the pause by network and by outcome: Kidoz with `error` true gives
// `Kidoz_waitLoadAfterErrorSeconds`.
int ReloadSeconds(const MobileStoreConfig& s, AdNetwork network, bool error) {
    switch (network) {
    case AdNetwork::Admob:
        return error ? s.Admob_waitLoadAfterErrorSeconds : s.Admob_waitLoadAfterNormalSeconds;
    case AdNetwork::Kidoz:
        return error ? s.Kidoz_waitLoadAfterErrorSeconds : s.Kidoz_waitLoadAfterNormalSeconds;
    case AdNetwork::EngineAds:
        break;
    }
    return error ? s.EngineAds_waitLoadAfterErrorSeconds : s.EngineAds_waitLoadAfterNormalSeconds;
}

} // namespace

// The settings come first because `LoadAd` takes the unit id from them, and listening comes before
// loading so that the first load's events have a receiver.
void NetworkAdScript::Init(Component& host, IMainThreadExecutor& executor, const AppConfig& config) {
    settings_ = config.ForTargetStore();
    SetScriptName(Format("{} - {}", network_, adsType));
    ScriptLog("Init");
    SetCoroutinePlayer(host);
    SetMaintThreadExecutor(executor);
    // The inner lambda holds its own copy of the event, so `OnEvent` does not depend on the kit's
    // object still existing by then.
    Kit().Listen(adsType, [this](AdEvent event) { CallInMainThread([this, event] { OnEvent(event); }); });
    LoadAd();
}

// Only the Kidoz scripts subscribe to their network themselves. AdMob's events belong to each ad, and the
// engine maker's network answers each request through the listener given with it.
void NetworkAdScript::Dispose() {
    if (network_ == AdNetwork::Kidoz) {
        Kit().Listen(adsType, {});
    }
}

void NetworkAdScript::LoadAd() {
    ScriptLog("LoadAd");
    AdRequest request = HasAdObjects() ? AdmobRequestCreator::Inst().CreateAdRequest(settings_) : AdRequest();
    request.unit = UnitId();
    Kit().Load(adsType, request);
}

void NetworkAdScript::DestroyAd() {
    // For networks without ad objects this does nothing, and `isLoaded_` keeps its value.
    if (HasAdObjects()) {
        isLoaded_ = false;
        Kit().Destroy(adsType);
    }
}

// The old ad goes at once, even if a reload is already pending. The pending pause stands: a call
// with `error` true during a normal wait does not change its length.
void NetworkAdScript::RequestNewAdAfter(bool error) {
    DestroyAd();
    if (!reload_.IsRunning()) {
        reload_ = Wait(static_cast<float>(ReloadSeconds(settings_, network_, error)), [this] { LoadAd(); });
    }
}

std::string NetworkAdScript::Reason(const AdEvent& event) const {
    if (network_ == AdNetwork::EngineAds) {
        return Format("{} - {} - {}", UnitId(), event.errorName, event.message);
    }
    return event.message.empty() && HasAdObjects() ? "null" : event.message;
}

AdmobRequestCreator& AdmobRequestCreator::Inst() {
    static AdmobRequestCreator inst;
    return inst;
}

AdRequest AdmobRequestCreator::CreateAdRequest(const MobileStoreConfig& settings) const {
    AdRequest request;
    // A key is present only while its setting is on; there is no "0" counterpart.
    if (settings.Admob_useNpa) {
        request.extras["npa"] = "1";
    }
    if (settings.Admob_useMaxContentRatingG) {
        request.extras["max_ad_content_rating"] = "G";
    }
    return request;
}

AdKitSettings AdmobRequestCreator::CreateRequestConfiguration(const MobileStoreConfig& settings) const {
    // The list is named by its kind, as it has no text of its own: its ids would identify people's devices.
    Log::Info("AdMob: mobileStoreConfig.Admob_testDevices = {0}", "list");
    Log::Info("AdMob: mobileStoreConfig.Admob_testDevicesCnt = {0}", settings.Admob_testDevices.size());
    return {.underAgeOfConsent = settings.Admob_useSetTagForChildDirectedTreatmentTrue,
            .testDevices = settings.Admob_testDevices};
}

} // namespace wenla
