/*
 * Serves ad requests from a priority-ordered list of implementations. Construct reads the store's
 * settings and builds the set; Init starts the in-house ones and puts them in use, and the
 * networks go ahead of them once they are ranked. A full-screen show runs between BeginFullscreen
 * and EndFullscreen, which share a show number, so a late close cannot end a newer show. Pauses
 * are kept per suspender, and the banner follows them through OnPauseStateChanged, while OnUpdate
 * runs the timers and looks for a better banner.
 */
#include "ads/ads_service.h"

#include "ads/app_open_event_dispatcher.h"
#include "ads/backfill/cross_promo_ads_view.h"
#include "ads/priority/remote_priority_and_disabling.h"
#include "engine/audio/sound.h"
#include "engine/core/clock.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/device_facts.h"
#include "engine/input/input.h"
#include "engine/scene/container.h"
#include "engine/types/type_table.h"
#include "frame/config/app_config_provider.h"
#include "frame/root/global_coroutine_player.h"

#include <algorithm>

namespace wenla {

namespace {

constexpr AdsType kFullscreenTypes[] = {AdsType::Interstitial, AdsType::Reward, AdsType::RewardedInterstitial,
                                        AdsType::AppOpen};
/// After this long, a tap that reaches the game means that the ad has gone without saying so.
constexpr float kEmergencySeconds = 10;
constexpr int kDefaultBannerCheckSeconds = 60;

MobileStoreConfig StoreSettings(const AppConfig& config) {
    const std::vector mobileStores{StoreId::STORE_GOOGLEPLAY,   StoreId::STORE_APPSTORE,
                                   StoreId::STORE_HUAWEI,       StoreId::STORE_YANDEX,
                                   StoreId::STORE_DISTRIBUTION, StoreId::STORE_CRAZY};
    // A store outside the list, such as STORE_AMAZON, gets a banner check every 60 seconds and the
    // struct's own defaults for the rest.
    if (Contains(mobileStores, TargetStore::StoreId())) {
        return config.ForTargetStore();
    }
    return {.BannerCheckDelaySeconds = kDefaultBannerCheckSeconds};
}

void PauseGameSound(bool paused) {
    Sound::SetPaused(paused);
    Log::Info("AdsService: the global audio pause is {}", paused ? "on" : "off");
}

} // namespace

void AdsService::Describe(TypeTable<AdsService>& type) {
    type.Required("crossPromoAdsView", &AdsService::crossPromoAdsView).Inject(&AdsService::Construct);
}

void AdsService::Construct(Container& container) {
    diContainer_ = &container;
    const MobileStoreConfig settings = StoreSettings(container.Resolve<IAppConfigProvider>().AppConfig());
    interstitialCooldown_ = static_cast<float>(settings.InterstitialColdownSeconds);
    bannerCheckDelay_ = static_cast<float>(settings.BannerCheckDelaySeconds);
    appOpenEventDispatcher_ = container.Resolve<IAppOpenEventDispatcher>();
    appOpenEventDispatcher_->OnOnAppOpenRequestToShow().Add(*this, &AdsService::ShowAppOpen);
    implementations_ = AdsImplementationsSetBuilder().Build(crossPromoAdsView, container);
}

void AdsService::OnUpdate() {
    // The cool-down runs on unscaled time, so stopping the game's clock does not stretch it. The
    // banner check below uses scaled time and waits with the game.
    if (interstitialTimer_ >= 0) {
        interstitialTimer_ -= Time::UnscaledDelta();
    }
    if (checkBannerTimer_ >= 0) {
        checkBannerTimer_ -= Time::Delta();
    } else {
        checkBannerTimer_ = bannerCheckDelay_;
        CheckAndSelectBannerByPriority();
    }
    if (Device::Facts().development && Input::KeyPressed(Key::B)) {
        if (IsBannerPaused()) {
            Resume(AdsType::Banner, debugBannerKey_);
        } else {
            Pause(AdsType::Banner, debugBannerKey_);
        }
    }
}

// The implementations.

void AdsService::ReplaceImplementations(AdsImplementationSet implementations) {
    implementations_ = std::move(implementations);
}

AdsService::List AdsService::Implementations() const {
    List all;
    for (const Hold<IAdsImplementation>& implementation : implementations_) {
        all.emplace_back(*implementation);
    }
    return all;
}

void AdsService::Init(const std::vector<AdsType>& adsTypes) {
    adsTypes_ = adsTypes;
    List inHouse;
    List networks;
    for (const Ref<IAdsImplementation>& implementation : Implementations()) {
        (implementation->IsInHouse() ? inHouse : networks).push_back(implementation);
    }
    // The in-house ones go into use before the ranking comes, so there is something to serve
    // meanwhile. UseFirst later inserts the networks in front: with [BackFill] in use, a ranking
    // of [A, B] gives [A, B, BackFill].
    UseFirst(inHouse);
    HideBanners();
    RankNetworks(networks);
}

// Passes on two handlers: the first only starts the networks it gets, the second also puts them in
// use. StartOnce lets both name the same network without a second Init.
void AdsService::RankNetworks(const List& networks) {
    using Ranking = RemotePriorityAndDisabling::Ranking;
    const auto startEarly = [this](const Ranking& ranking) {
        unusedImplementations_ = ranking.removed;
        StartOnce(ranking.used);
    };
    const auto use = [this](const Ranking& ranking) {
        Log::Info("RemotePriority.Process DONE");
        unusedImplementations_ = ranking.removed;
        UseFirst(ranking.used);
    };
    Container& container = diContainer_ ? *diContainer_ : Container::Project();
    const AppConfig& config = container.Resolve<IAppConfigProvider>().AppConfig();
    RemotePriorityAndDisabling::Inst().Process(
        networks, RemotePriorityUriProvider::GetLink(config.AdsPriorityEndpoint, TargetStore::StoreId()),
        container.Resolve<GlobalCoroutinePlayer>(), {*this, startEarly}, {*this, use});
}

void AdsService::StartOnce(const List& implementations) {
    for (const Ref<IAdsImplementation>& implementation : implementations) {
        if (!Contains(startedImplementations_, implementation)) {
            startedImplementations_.push_back(implementation);
            implementation->Init(adsTypes_);
        }
        // Outside the check, so that an implementation started earlier also learns the present
        // app-open pause. Once in use, it hears of changes from OnPauseStateChanged.
        implementation->SetAppOpen_IsPaused(paused_.Has(AdsType::AppOpen));
    }
}

void AdsService::UseFirst(const List& implementations) {
    StartOnce(implementations);
    usedImplementations_.insert(usedImplementations_.begin(), implementations.begin(), implementations.end());
}

// Does not look at pauses, so IsReadyForShow can be true for a paused format. Code that must
// respect pauses goes through ServerOf or tests paused_ first.
Ref<IAdsImplementation> AdsService::FirstReady(AdsType type) const {
    for (const Ref<IAdsImplementation>& implementation : usedImplementations_) {
        if (implementation->IsReadyForShow(type)) {
            return implementation;
        }
    }
    return {};
}

Ref<IAdsImplementation> AdsService::ServerOf(AdsType type) const {
    return paused_.Has(type) ? nullptr : FirstReady(type);
}

AdsService::List AdsService::Executing(AdsType type) const {
    List executing = usedImplementations_;
    std::erase_if(executing, [type](const auto& each) { return !each->IsExecutionNow(type); });
    return executing;
}

bool AdsService::IsReadyForShow_RealAd(AdsType type) const {
    return std::any_of(usedImplementations_.begin(), usedImplementations_.end(),
                       [type](const auto& each) { return !each->IsInHouse() && each->IsReadyForShow(type); });
}

// Full-screen ads.

bool AdsService::IsAnyFullscreenAdsShowing() const {
    return presentShow_ || !Executing(AdsType::AppOpen).empty();
}

void AdsService::ShowReward(Callback<bool> closeCallback) {
    ShowForReward(AdsType::Reward, &IAdsImplementation::ShowReward, std::move(closeCallback));
}

void AdsService::ShowRewardedInterstitial(Callback<bool> closeCallback) {
    ShowForReward(AdsType::RewardedInterstitial, &IAdsImplementation::ShowRewardedInterstitial,
                  std::move(closeCallback));
}

void AdsService::ShowForReward(AdsType type, ShowRewarded show, Callback<bool> closeCallback) {
    const Ref<IAdsImplementation> server = ServerOf(type);
    if (!server) {
        closeCallback(false);
        return;
    }
    // BeginFullscreen runs as the lambda is made, so the sound and the full-screen formats are
    // paused before the ad is asked to show. On close the show ends first, so closeCallback finds
    // those pauses lifted. A close that comes after the emergency tap has a stale number, yet
    // still delivers the reward answer.
    const auto onClose = [this, number = BeginFullscreen(), closeCallback](bool earned) {
        EndFullscreen(number);
        closeCallback(earned);
    };
    ((*server).*show)({*this, onClose});
}

void AdsService::ShowInterstitial(Callback<> closeCallback) {
    if (!paused_.Has(AdsType::Interstitial) && IsInterstitialOnCooldown()) {
        Log::Info("Trying to show Interstitial Ads, but he in a rest. Cooldown ({0}).",
                  TruncateToInt(interstitialTimer_));
    }
    const Ref<IAdsImplementation> server = ServerOf(AdsType::Interstitial);
    if (!server || IsInterstitialOnCooldown()) {
        closeCallback();
        return;
    }
    // Set now and again on close. The rest normally counts from the close: with a cool-down of 30,
    // an ad closed after 20 seconds allows the next one 30 seconds later. If only the emergency
    // tap ends the show, the rest has been running since the start.
    interstitialTimer_ = interstitialCooldown_;
    emergencyCallBack_ = std::move(closeCallback);
    const auto onClose = [this, number = BeginFullscreen()] {
        interstitialTimer_ = interstitialCooldown_;
        EndFullscreen(number);
    };
    server->ShowInterstitial({*this, onClose});
}

void AdsService::ShowAppOpen(IAdsImplementation& requester) {
    if (paused_.Has(AdsType::AppOpen)) {
        Log::Info("AdsService: can't show {} appopen [Paused]", requester.ImplId());
        return;
    }
    // If A and B are both ready and A ranks first, a request from B is dropped.
    if (FirstReady(AdsType::AppOpen) != &requester) {
        return;
    }
    Log::Info("AdsService: showing {} appOpen", requester.ImplId());
    // The dispatcher and the banner are paused before the show, so that an ad that closes at once
    // still finds pauses to undo.
    appOpenEventDispatcher_->Pause(true);
    Pause(AdsType::Banner, appOpenShowingNow_);
    const auto onClose = [this, number = BeginFullscreen()] {
        appOpenEventDispatcher_->Pause(false);
        Resume(AdsType::Banner, appOpenShowingNow_);
        EndFullscreen(number);
    };
    requester.ShowAppOpen({*this, onClose});
}

int AdsService::BeginFullscreen() {
    presentShow_ = ++showsBegun_;
    PauseGameSound(true);
    for (const AdsType type : kFullscreenTypes) {
        // Uses a key of its own, so that ending the show leaves other suspenders' pauses in place.
        Pause(type, otherFullscreenAdIsShowingNow_);
    }
    clickWaitForCloseAds_ = StartRoutine(JustInCaseUnPause(showsBegun_));
    return showsBegun_;
}

void AdsService::EndFullscreen(int show) {
    // Whichever comes second, the close or the emergency tap, stops here. If the tap ended show 3
    // and show 4 is up, a late close of 3 leaves 4 alone.
    if (presentShow_ != show) {
        return;
    }
    presentShow_.reset();
    clickWaitForCloseAds_.Stop();
    // While the formats are still paused, so that it cannot follow one ad with another.
    Guard(this, "an interstitial's callback", std::exchange(emergencyCallBack_, {}));
    PauseGameSound(false);
    for (const AdsType type : kFullscreenTypes) {
        Resume(type, otherFullscreenAdIsShowingNow_);
    }
}

Routine AdsService::JustInCaseUnPause(int show) {
    // A press in the first 10 seconds does not count: one at second 4 is ignored, one at second 12
    // ends the show.
    co_await Seconds(kEmergencySeconds);
    co_await Until(Input::MousePressed);
    Log::Info("Clicked in emergency cor");
    EndFullscreen(show);
}

// Pauses.

void AdsService::Pause(AdsType type, const Object& suspender) {
    std::vector<const Object*>& suspenders = paused_[type];
    // A suspender counts once, and only the first one triggers the change. If
    // bannerGeneralPermission_ and then appOpenShowingNow_ pause the banner, the second hides
    // nothing new, and the format is free only when both have resumed.
    if (Contains(suspenders, &suspender)) {
        Log::Info("AdsService can't pause '{0}'. Because it's alredy paused by this suspender!", type);
        return;
    }
    suspenders.push_back(&suspender);
    if (suspenders.size() == 1) {
        OnPauseStateChanged(type, true);
    }
}

void AdsService::Resume(AdsType type, const Object& suspender) {
    std::vector<const Object*>* suspenders = paused_.Find(type);
    if (!suspenders) {
        Log::Error("AdsService can't resume '{0}'. Because it's not paused earlier.", type);
    } else if (!RemoveFirst(*suspenders, &suspender)) {
        Log::Info("AdsService can't resume '{0}'. Because it's not paused earlier by this suspender.", type);
    } else if (suspenders->empty()) {
        // The entry goes with its last suspender, because paused_.Has takes a present entry for a
        // pause. It is removed before the notice, so that code reached from there already sees the
        // format as free.
        paused_.Remove(type);
        OnPauseStateChanged(type, false);
    }
}

void AdsService::OnPauseStateChanged(AdsType type, bool paused) {
    if (type == AdsType::AppOpen) {
        for (const Ref<IAdsImplementation>& implementation : usedImplementations_) {
            implementation->SetAppOpen_IsPaused(paused);
        }
    }
    // Pausing matters only while a banner is shown, and resuming only while none is. The other two
    // cases change nothing and raise no event.
    if (type != AdsType::Banner || paused != isBannerShowedFactualy_) {
        return;
    }
    if (paused) {
        HideExecutingBanners();
        isBannerShowedFactualy_ = false;
        onBannerStateUpdated_.Raise();
    } else if (const Ref<IAdsImplementation> server = FirstReady(AdsType::Banner)) {
        ShowBannerOf(*server);
    }
}

// The banner.

Vec2 AdsService::GetBannerSize() const {
    const List executing = Executing(AdsType::Banner);
    if (executing.size() > 1) {
        Log::Error("You have many banners in on time? This is not good!");
    }
    return executing.empty() ? Vec2() : executing.front()->GetBannerSize();
}

void AdsService::CheckAndSelectBannerByPriority() {
    // Only swaps a banner that counts as shown, so the timed check cannot bring one up during a
    // pause.
    if (!isBannerShowedFactualy_) {
        return;
    }
    for (const Ref<IAdsImplementation>& implementation : usedImplementations_) {
        // The list is in priority order, so the search stops at the present banner and does not
        // consider lower ones. With [A, B, C] and B showing, A replaces B once it is ready, and C
        // is not asked.
        if (implementation->IsExecutionNow(AdsType::Banner)) {
            return;
        }
        if (implementation->IsReadyForShow(AdsType::Banner)) {
            HideExecutingBanners();
            ShowBannerOf(*implementation);
            return;
        }
    }
}

void AdsService::ShowBannerOf(IAdsImplementation& implementation) {
    implementation.ShowBanner();
    isBannerShowedFactualy_ = true;
    onBannerStateUpdated_.Raise();
}

void AdsService::HideExecutingBanners() const {
    for (const Ref<IAdsImplementation>& implementation : Executing(AdsType::Banner)) {
        implementation->HideBanner();
    }
}

} // namespace wenla
