/*
 * Fits three ad networks to one interface, with the waiting and starting done in a shared base.
 * `Init` waits until a start is allowed, `InitAds` hands the kit its settings, and the kit's
 * answer leads to `InitScripts`, which sets going the scripts of the formats asked for.
 * `initStates` is shared by the adapters of a run, so a second start of the same network throws.
 * Showing an ad goes straight to the format's script, while readiness, execution and disposal look
 * only at scripts in use.
 */
#include "ads/networks/network_implementations.h"

#include "ads/app_open_event_dispatcher.h"
#include "ads/consent/i_consent_kit.h"
#include "engine/core/per_run.h"
#include "engine/device/device.h"
#include "engine/scene/container.h"
#include "frame/config/app_config_provider.h"
#include "frame/root/global_coroutine_player.h"
#include "frame/root/i_main_thread_executor.h"
#include "frame/util/string_xts.h"

#include <algorithm>
#include <map>

namespace wenla {

namespace {

// Pause between two tests, for the network and for consent alike: a condition met just after a
// test is noticed about half a second later.
constexpr float kStartCheckSeconds = 0.5f;

/// A kit can be started only once in a run, however many adapters there are.
RunValue<std::map<AdNetwork, NetworkImplementation::InitState>> initStates;

// A braced list is evaluated from left to right, so the order of the template arguments is the
// order in which the scripts later receive `Init`.
template <class... Scripts>
std::vector<Hold<NetworkAdScript>> MakeScripts() {
    return {Make<Scripts>()...};
}

// `Show` reports a bool on closing; this lets callers that take no result use it too.
Callback<bool> IgnoringResult(Callback<> callback) {
    return [callback = std::move(callback)](bool) { callback(); };
}

} // namespace

// The predicate states why to go on waiting, hence the negation: being offline means another test.
NetworkImplementation::WaitForInternetReachability::WaitForInternetReachability()
    : AWaitFor([] { return !Device::IsOnline(); }, kStartCheckSeconds) {}

NetworkImplementation::WaitForCanRequestAds::WaitForCanRequestAds()
    : AWaitFor([] { return !IConsentKit::Current().CanRequestAds(); }, kStartCheckSeconds) {}

void NetworkImplementation::AWaitFor::Wait(Component& host, Callback<> onFinish) {
    if (running_.IsRunning()) {
        return;
    }
    running_ = host.StartRoutine(Cor_WaitFor(predicate_, delay_, [this, onFinish = std::move(onFinish)] {
        // Cleared before the callback, so that `onFinish` may begin a new wait on this object
        // without its being dropped as a duplicate.
        running_ = {};
        onFinish();
    }));
}

// Predicate and callback are taken by value, so that the coroutine keeps its own copies while it
// is suspended.
Routine NetworkImplementation::AWaitFor::Cor_WaitFor(std::function<bool()> predicate, float delay,
                                                     Callback<> onFinish) {
    // The test comes before the pause, so a condition that is already met costs no delay. An empty
    // predicate counts as met.
    while (predicate && predicate()) {
        co_await RealSeconds(delay);
    }
    onFinish();
}

NetworkImplementation::NetworkImplementation(Container& container, AdNetwork network,
                                             std::vector<Hold<NetworkAdScript>> scripts)
    : container_(container), settings_(container.Resolve<IAppConfigProvider>().AppConfig().ForTargetStore()),
      network_(network), scripts_(std::move(scripts)) {}

void NetworkImplementation::Init(const std::vector<AdsType>& adsTypes) {
    wanted_ = adsTypes;
    // Fetched before the kit can answer, so that a reply on another thread needs no look-up in the
    // container.
    executor_ = &The<IMainThreadExecutor>();
    AwaitStart(The<GlobalCoroutinePlayer>(), [this] { InitAds(); });
}

void NetworkImplementation::AwaitStart(Component& host, Callback<> start) {
    internetReachability.Wait(host, std::move(start));
}

void NetworkImplementation::InitAds() {
    Log::Info("{}Implementation Init", network_);
    // Until this is set `InUse` is empty: `IsReadyForShow` says false and the scripts are left
    // alone by `Dispose`.
    adsChosen_ = true;
    // A network seen for the first time gets a default entry here, which has to count as
    // `NotStarted`.
    InitState& state = (*initStates)[network_];
    if (state != InitState::NotStarted) {
        throw std::logic_error(network_ == AdNetwork::Admob ? "AdMob init error!"
                                                            : Format("{} init error!", network_));
    }
    // Set before `Start`, since a kit might answer within that call; set afterwards, it would
    // overwrite the `Finished` written by `InitScripts`.
    state = InitState::Started;
    Kit().Start(KitSettings(settings_), [this](AdKitAnswer answer) { OnStartReply(answer); });
    OnKitStarting(The<GlobalCoroutinePlayer>());
}

bool NetworkImplementation::StartScripts() {
    // `std::exchange` raises the flag and returns its old value, so the first call goes on and
    // later ones return false.
    if (std::exchange(scriptsStarted_, true)) {
        return false;
    }
    InitScripts();
    return true;
}

// Has no guard against repeats; callers that must start the scripts a single time go through
// `StartScripts`.
void NetworkImplementation::InitScripts() {
    (*initStates)[network_] = InitState::Finished;
    for (const Ref<NetworkAdScript>& script : InUse()) {
        script->Init(The<GlobalCoroutinePlayer>(), The<IMainThreadExecutor>(),
                     The<IAppConfigProvider>().AppConfig());
    }
}

// Follows the order of `scripts_`, not of the request: asking AdMob for Banner and Interstitial
// gives Interstitial first. A format asked for twice still appears once, and one that the network
// lacks is left out.
std::vector<Ref<NetworkAdScript>> NetworkImplementation::InUse() const {
    std::vector<Ref<NetworkAdScript>> inUse;
    for (const Hold<NetworkAdScript>& script : scripts_) {
        if (adsChosen_ && Contains(wanted_, script->adsType)) {
            inUse.emplace_back(*script);
        }
    }
    return inUse;
}

// Searches the scripts whether or not their format was asked for; null means that the network has
// none of that format.
NetworkAdScript* NetworkImplementation::Script(AdsType type) const {
    for (const Hold<NetworkAdScript>& script : scripts_) {
        if (script->adsType == type) {
            return script.Get();
        }
    }
    return nullptr;
}

BannerAdScript& NetworkImplementation::Banner() const {
    // Relies on each adapter making a banner script, as the three constructors below do; there is
    // no test for null.
    return dynamic_cast<BannerAdScript&>(*Script(AdsType::Banner));
}

void NetworkImplementation::Show(AdsType type, Callback<bool> closeCallback) const {
    // The cast gives null both for a missing script and for one that is not fullscreen, so either
    // ends in the throw. `InUse` is not consulted, so a format that was not asked for still
    // reaches its script.
    auto* script = dynamic_cast<FullscreenAdScript*>(Script(type));
    if (!script) {
        throw std::logic_error(Format("{} is not implemented for {}", type, network_));
    }
    script->Show(std::move(closeCallback));
}

void NetworkImplementation::ShowRewardedInterstitial(Callback<bool> closeCallback) {
    Show(AdsType::RewardedInterstitial, std::move(closeCallback));
}

void NetworkImplementation::ShowInterstitial(Callback<> closeCallback) {
    Show(AdsType::Interstitial, IgnoringResult(std::move(closeCallback)));
}

void NetworkImplementation::ShowAppOpen(Callback<> closeCallback) {
    // AdMob alone has an app-open script; for the others the callback is called here, so that a
    // caller waiting for the close can go on.
    if (Script(AdsType::AppOpen)) {
        Show(AdsType::AppOpen, IgnoringResult(std::move(closeCallback)));
    } else {
        closeCallback();
    }
}

std::vector<Ref<NetworkAdScript>> NetworkImplementation::InUseOf(AdsType type, std::string_view asked) const {
    std::vector<Ref<NetworkAdScript>> selected;
    for (const Ref<NetworkAdScript>& script : InUse()) {
        if (script->adsType == type) {
            selected.push_back(script);
        }
    }
    // The mistake is only logged, with `asked` naming the query; the caller still receives all the
    // matches.
    if (selected.size() > 1) {
        StringXts::LogEditor(
            Format("Error in {}(AdsType): few {} scripts have ads type {}", asked, network_, type));
    }
    return selected;
}

bool NetworkImplementation::IsReadyForShow(AdsType type) const {
    const std::vector<Ref<NetworkAdScript>> selected = InUseOf(type, "IsReadyForShow");
    // The test for empty guards `front()`. Should there be several scripts, the first one answers,
    // whereas `IsExecutionNow` accepts any of them.
    return !selected.empty() && selected.front()->IsReadyToShow();
}

bool NetworkImplementation::IsExecutionNow(AdsType type) const {
    const std::vector<Ref<NetworkAdScript>> selected = InUseOf(type, "IsExecutionNow");
    return std::any_of(selected.begin(), selected.end(),
                       [](const Ref<NetworkAdScript>& script) { return script->IsExecutingNow(); });
}

void NetworkImplementation::Dispose() {
    for (const Ref<NetworkAdScript>& script : InUse()) {
        script->Dispose();
    }
}

AdmobImplementation::AdmobImplementation(Container& container)
    : NetworkImplementation(container, AdNetwork::Admob,
                            MakeScripts<AdmobInterstitial, AdmobReward, AdmobBanner,
                                        AdmobRewardedInterstitial, AdmobAppOpen>()) {}

void AdmobImplementation::Init(const std::vector<AdsType>& adsTypes) {
    // Subscribes whether or not `adsTypes` includes AppOpen, and before the waits begin.
    AppOpen().OnAppOpenRequest.Add(*this, &AdmobImplementation::HandleAppOpenRequest);
    NetworkImplementation::Init(adsTypes);
}

AdmobAppOpen& AdmobImplementation::AppOpen() const {
    return dynamic_cast<AdmobAppOpen&>(*Script(AdsType::AppOpen));
}

void AdmobImplementation::AwaitStart(Component& host, Callback<> start) {
    // Consent is first tested when the network wait is over. `host` is captured by reference and
    // must outlive both waits; the base passes the global coroutine player.
    internetReachability.Wait(host,
                              [this, &host, start = std::move(start)] { canRequestAds.Wait(host, start); });
}

// Adapters last for the run, so another thread may hold a plain pointer to one.
void AdmobImplementation::OnStartReply(const AdKitAnswer& answer) {
    // The answer is copied into the lambda, because the reference need only be valid during this
    // call.
    executor_->ExecuteInMainThread([this, answer] { OnKitAnswered(answer); });
}

AdKitSettings AdmobImplementation::KitSettings(const MobileStoreConfig& settings) const {
    return AdmobRequestCreator::Inst().CreateRequestConfiguration(settings);
}

// This kit's start always completes; what is wrong shows when an ad is loaded.
void AdmobImplementation::OnKitAnswered(const AdKitAnswer&) {
    StartScripts();
}

void AdmobImplementation::Dispose() {
    NetworkImplementation::Dispose();
    AppOpen().OnAppOpenRequest.Remove(*this);
}

void AdmobImplementation::HandleAppOpenRequest() {
    The<IAppOpenEventDispatcher>().DispatchShowEvent(*this);
}

KidozImplementation::KidozImplementation(Container& container)
    : NetworkImplementation(container, AdNetwork::Kidoz,
                            MakeScripts<KidozInterstitial, KidozReward, KidozBanner>()) {}

AdKitSettings KidozImplementation::KitSettings(const MobileStoreConfig& settings) const {
    return {.appId = settings.Kidoz_publisherId, .token = settings.Kidoz_securityToken};
}

void KidozImplementation::OnKitAnswered(const AdKitAnswer& answer) {
    // The presence of `error` decides, even if its text is empty.
    if (answer.error) {
        OnInitError(*answer.error);
    } else {
        OnInitSucces(answer.text);
    }
}

// Each report of success starts the scripts again.
void KidozImplementation::OnInitSucces(const std::string& text) {
    Log::Info("Kidoz initialization complete. ('{}')", text);
    InitScripts();
}

void KidozImplementation::OnInitError(const std::string& text) const {
    Log::Info("Kidoz Initialization Failed: {}", text);
}

EngineAdsImplementation::EngineAdsImplementation(Container& container)
    : NetworkImplementation(container, AdNetwork::EngineAds,
                            MakeScripts<EngineAdsInterstitial, EngineAdsReward, EngineAdsBanner>()) {}

std::string EngineAdsImplementation::Description() const {
    // Asked of the kit on the first call, not in the constructor, and kept in a mutable member
    // because the method is const.
    if (!version_) {
        version_ = Kit().Version();
    }
    return "Standalone " + *version_;
}

AdKitSettings EngineAdsImplementation::KitSettings(const MobileStoreConfig& settings) const {
    return {.appId = settings.EngineAds_gameId, .testMode = settings.EngineAds_useTestMode};
}

void EngineAdsImplementation::OnKitAnswered(const AdKitAnswer& answer) {
    // A failure leaves the poll running, so a kit that starts later still gets its scripts going
    // through `WaitInit`.
    if (answer.error) {
        OnInitializationFailed(answer.errorName, *answer.error);
    } else {
        OnInitializationComplete();
    }
}

void EngineAdsImplementation::OnInitializationComplete() {
    // The kit's answer and the poll may both arrive here; the second finds the scripts started and
    // does nothing.
    if (!ScriptsStarted()) {
        Log::Info("Engine Ads initialization complete.");
        startPoll_.Stop();
        StartScripts();
    }
}

void EngineAdsImplementation::OnInitializationFailed(const std::string& error,
                                                     const std::string& message) const {
    Log::Info("Engine Ads Initialization Failed: {} - {}", error, message);
}

void EngineAdsImplementation::OnKitStarting(Component& host) {
    // Runs after `Start` has returned. If the kit has already answered by then, the poll ends in
    // `OnInitializationComplete`, where the guard stops it.
    if (!startPoll_.IsRunning()) {
        startPoll_ = host.StartRoutine(WaitInit());
    }
}

Routine EngineAdsImplementation::WaitInit() {
    co_await Until([this] { return Kit().IsStarted(); });
    OnInitializationComplete();
}

} // namespace wenla
