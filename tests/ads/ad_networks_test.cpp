// The networks, their ranking and the back-fill, started as the game itself never starts them.

#include "ads/ads_service.h"
#include "ads/backfill/cross_promo_localizator.h"
#include "ads/legacy/ads.h"
#include "ads/loading_reward.h"
#include "ads/networks/network_implementations.h"
#include "ads/priority/remote_priority_and_disabling.h"
#include "ads/scripts/base_ad_script.h"
#include "engine/device/device.h"
#include "engine/device/recording_platform.h"
#include "engine/scene/container.h"
#include "engine/types/type_table.h"
#include "frame/cheats/cheat_buttons.h"
#include "frame/cheats/cheat_service.h"
#include "frame/config/app_config_provider.h"
#include "frame/root/global_coroutine_player.h"
#include "frame/root/i_main_thread_executor.h"
#include "support/game_test.h"

#include <map>
#include <thread>

namespace wenla {
namespace {

using Kind = AdEvent::Kind;

/// Does nothing but count, until the test makes it speak; which it does from another thread.
struct ScriptedKit final : IAdKit {
    std::string Version() const override { return "1"; }
    // Answers before it returns, and keeps the settings even when the start is scripted to fail.
    // Settings that are still empty therefore prove that Start was never called.
    void Start(const AdKitSettings& given, std::function<void(AdKitAnswer)> answer) override {
        settings = given;
        answer({startError, startError ? "INTERNAL_ERROR" : "", "ready"});
    }
    // Reads startError afresh on each call. Once a kit has been started, clearing its error is
    // enough to turn this true, without a second Start.
    bool IsStarted() const override { return settings && !startError; }
    void Listen(AdsType type, std::function<void(AdEvent)> listener) override { listeners[type] = listener; }
    // Only records the request. No load ever succeeds or fails until the test says so.
    void Load(AdsType type, const AdRequest& request) override { loads[type].push_back(request); }
    bool CanShow(AdsType) const override { return canShow; }
    void Show(AdsType) override { ++shows; }
    void Destroy(AdsType) override {}
    void HideBanner() override {}
    Vec2 BannerSize() const override { return {1000, 100}; }
    void OpenInspector(std::function<void()>) override {}

    // The thread is joined, so the listener has returned when Say does. Work that it passed on to
    // the main thread may still be waiting, which is why the tests play a moment before they look.
    // A type that nobody listens to throws from at().
    void Say(AdsType type, const AdEvent& event) { std::thread(listeners.at(type), event).join(); }

    std::optional<AdKitSettings> settings;
    std::optional<std::string> startError;
    std::map<AdsType, std::function<void(AdEvent)>> listeners;
    std::map<AdsType, std::vector<AdRequest>> loads;
    int shows = 0;
    /// AdMob's ads expire, and only its kit knows when.
    bool canShow = true;
};

struct ScriptedKits final : Object, IAdKits {
    // Makes a kit at the first request for its network, so a test can script one before the game
    // asks for it. References stay valid as others are added, because a std::map does not move its
    // elements.
    IAdKit& Of(AdNetwork network) override { return kits[network]; }
    std::map<AdNetwork, ScriptedKit> kits;
};

class AdNetworksTest : public GameTest {
protected:
    AdNetworksTest() {
        Play("load Main");
        // The kits member is already built here, since default member initializers run before the
        // constructor's body. Binding it now puts the scripted kits in place before a test starts
        // the service.
        Container::Project().Bind<ScriptedKits, IAdKits>().FromInstance(*kits);
    }

    // Called by each test and not by the constructor, so that a test can first change the phone,
    // the configuration or a kit's startError. The second of play lets the kits start and the
    // first loads go out.
    void StartService() {
        Service().Init(EnumValues<AdsType>());
        Play("wait 1");
    }
    static AdsService& Service() { return The<AdsService>(); }
    static IAdsImplementation& Adapter(AdNetwork network) {
        // Relies on the list holding the networks in the order of AdNetwork. The back-fill stands
        // at the end, where the tests reach it with back().
        return *Service().Implementations().at(static_cast<int>(network));
    }
    ScriptedKit& Kit(AdNetwork network) { return kits->kits[network]; }

    Hold<ScriptedKits> kits = Make<ScriptedKits>();
};

TEST_F(AdNetworksTest, EachFullScreenScriptAnswersOnceAndReloadsAfterItsOwnDelay) {
    const AdEvent closed{Kind::Closed};
    const AdEvent rewarded{Kind::Rewarded};
    // The order of events matters in these cases. An AdMob reward that follows the close still
    // counts for a Reward ad but not for a RewardedInterstitial, and a reward followed by a
    // failure to open earns nothing. Kidoz is closed twice to show that the second close gives no
    // second answer. EngineAds has no separate reward event here: the flag in its Closed event
    // decides.
    const struct {
        AdNetwork network;
        AdsType type;
        std::vector<AdEvent> events;
        const char* answer;
        const char* logged;
        float reloadAfter;
        /// Until its close, for as long as its kit agrees; or else from its load to its show, whatever the
        /// kit thinks.
        bool readyWhileTheKitAgrees;
    } cases[] = {
        {AdNetwork::Admob,
         AdsType::Interstitial,
         {closed},
         "closed",
         "Admob - Interstitial - OnClosed",
         1,
         true},
        {AdNetwork::Admob,
         AdsType::Interstitial,
         {{Kind::FailedToOpen, "no"}},
         "closed",
         "OnFailedToOpen: 'no'",
         15,
         true},
        {AdNetwork::Admob, AdsType::Reward, {closed, rewarded}, "True", "No reward! WAIT!", 1, true},
        {AdNetwork::Admob, AdsType::Reward, {closed}, "False", "HandleOnClose: gain=False", 1, true},
        {AdNetwork::Admob,
         AdsType::Reward,
         {rewarded, {Kind::FailedToOpen, "no"}},
         "False",
         "OnFailedToOpen: no",
         15,
         true},
        {AdNetwork::Admob,
         AdsType::RewardedInterstitial,
         {closed, rewarded},
         "False",
         "OnClosed: gain=False",
         1,
         true},
        {AdNetwork::Kidoz,
         AdsType::Interstitial,
         {closed, closed},
         "closed",
         "Kidoz - Interstitial - OnClosed",
         1,
         false},
        {AdNetwork::Kidoz, AdsType::Reward, {closed, rewarded}, "True", "OnRewardedDone", 1, false},
        {AdNetwork::EngineAds,
         AdsType::Interstitial,
         {{Kind::FailedToOpen, "no", false, "NO_FILL"}},
         "closed",
         "' - NO_FILL - no'",
         15,
         false},
        {AdNetwork::EngineAds,
         AdsType::Reward,
         {{Kind::Closed, "", true}},
         "True",
         "OnClosed: gain=True",
         1,
         false},
        {AdNetwork::EngineAds, AdsType::Reward, {closed}, "False", "OnClosed: gain=False", 1, false}};
    StartService();
    for (const auto& test : cases) {
        SCOPED_TRACE(Format("{} {} {}", test.network, test.type, test.logged));
        ScriptedKit& kit = Kit(test.network);
        IAdsImplementation& adapter = Adapter(test.network);
        // Holds for repeated networks and types too: the case before ended with a reload, which
        // the kit recorded but never reported as loaded.
        EXPECT_FALSE(adapter.IsReadyForShow(test.type));
        kit.Say(test.type, {Kind::Loaded});
        Play("wait 0.1");
        // Counted afresh in each case, because the kit's list also holds the loads of the earlier
        // ones.
        const std::size_t loads = kit.loads[test.type].size();
        kit.canShow = false;
        // With the kit refusing, an AdMob ad stops being ready while a Kidoz or EngineAds one
        // stays so. After the show below it is the other way round, with the kit agreeing again.
        EXPECT_EQ(adapter.IsReadyForShow(test.type), !test.readyWhileTheKitAgrees);
        kit.canShow = true;

        std::string answer;
        // Appends rather than assigns, so an adapter that answers twice gives "TrueTrue" and fails
        // the comparison.
        const auto note = [&](bool earned) { answer += Format("{}", earned); };
        if (test.type == AdsType::Interstitial) {
            adapter.ShowInterstitial([&] { answer += "closed"; });
        } else if (test.type == AdsType::Reward) {
            adapter.ShowReward(note);
        } else {
            adapter.ShowRewardedInterstitial(note);
        }
        EXPECT_EQ(adapter.IsReadyForShow(test.type), test.readyWhileTheKitAgrees);
        for (const AdEvent& event : test.events) {
            kit.Say(test.type, event);
            Play("wait 0.1");
        }
        // Stops just short of the reload. For a delay of 1 and a single event, 0.1 and 0.6 seconds
        // have passed, so the count must not have moved; one more second makes 1.7 and exactly one
        // new load. For a delay of 15, the looks come at 14.7 and 15.7 seconds after the failure.
        Play(Format("wait {}\nexpect log \"{}\"", test.reloadAfter - 0.4f, test.logged));
        EXPECT_EQ(answer, test.answer);
        EXPECT_EQ(kit.loads[test.type].size(), loads);
        Play("wait 1");
        EXPECT_EQ(kit.loads[test.type].size(), loads + 1);
    }
}

TEST_F(AdNetworksTest, AShowThatNobodyWaitsForEndsQuietly) {
    StartService();
    for (const AdNetwork network : EnumValues<AdNetwork>()) {
        ScriptedKit& kit = Kit(network);
        IAdsImplementation& adapter = Adapter(network);
        for (const AdsType type : {AdsType::Interstitial, AdsType::Reward}) {
            SCOPED_TRACE(Format("{} {}", network, type));
            kit.Say(type, {Kind::Loaded});
            Play("wait 0.1");
            // Both callbacks are empty, so an adapter that called its callback without a check
            // would fail here.
            type == AdsType::Interstitial ? adapter.ShowInterstitial({}) : adapter.ShowReward({});
            kit.Say(type, {Kind::Opened});
            Play("wait 0.1");
            EXPECT_TRUE(adapter.IsExecutionNow(type));
            kit.Say(type, {Kind::Closed});
            // Longer than the other waits, because AdMob's reward script may hold out for a reward
            // after the close, and none comes here.
            Play("wait 0.5");
            EXPECT_FALSE(adapter.IsExecutionNow(type));
        }
    }
    // The promotions too, as the developers' panel shows them.
    IAdsImplementation& backFill = *Service().Implementations().back();
    backFill.ShowInterstitial({});
    Play("wait 4\ntap Interstitial/Close\nwait 0.1");
    EXPECT_FALSE(backFill.IsExecutionNow(AdsType::Interstitial));
}

TEST_F(AdNetworksTest, AnAppOpenAdAsksToBeShownOnlyWhenItIsLoadedAndNotPaused) {
    // A copy, so that switching app-open ads on stays within this test's script and does not alter
    // the project's configuration.
    AppConfig config = Container::Project().Resolve<IAppConfigProvider>().AppConfig();
    config.MobileStoreConfigs[TargetStore::StoreId()].Admob_useAppOpen = true;
    const auto script = Make<AdmobAppOpen>();
    int requests = 0;
    script->OnAppOpenRequest.Add(*kits, [&] { ++requests; });
    // The script is started directly, without the service, and asks for its first load during
    // Init.
    script->Init(The<GlobalCoroutinePlayer>(), Container::Project().Resolve<IMainThreadExecutor>(), config);
    ScriptedKit& kit = Kit(AdNetwork::Admob);
    EXPECT_EQ(kit.loads[AdsType::AppOpen].size(), 1u);

    // The steps build on each other: the ad loaded in the second is still loaded in the fourth,
    // where the pause has ended and the ad is finally asked for. The number of requests is the
    // running total, not that of the step.
    const struct {
        std::vector<AdEvent> events;
        bool paused;
        const char* logged;
        int requests;
    } steps[] = {{{{Kind::Foreground}}, false, "App State is 'Foreground' - NOT LOADED!", 0},
                 {{{Kind::Loaded}, {Kind::Foreground}}, true, "App State is 'Foreground' - PAUSED!", 0},
                 {{{Kind::Background}}, false, "App State is 'Background' - no actions", 0},
                 {{{Kind::Foreground}}, false, "App State is 'Foreground' - SHOW!", 1}};
    for (const auto& step : steps) {
        script->IsPaused = step.paused;
        for (const AdEvent& event : step.events) {
            kit.Say(AdsType::AppOpen, event);
        }
        Play(Format("wait 0.1\nexpect log \"{}\"", step.logged));
        EXPECT_EQ(requests, step.requests);
    }
}

TEST_F(AdNetworksTest, ThePromotionsAreReadyOnlyWithAWindowAndAnAppToPromote) {
    // As in a build whose configuration promotes nothing.
    auto& config = const_cast<AppConfig&>(Container::Project().Resolve<IAppConfigProvider>().AppConfig());
    // Changes the project's own configuration in place, so the service sees it too, and keeps the
    // old value for the second half of the test.
    const CrossPromoConfig shipped = std::exchange(config.CrossPromoConfig, {});
    StartService();
    IAdsImplementation& backFill = *Service().Implementations().back();
    for (const AdsType type : EnumValues<AdsType>()) {
        EXPECT_FALSE(backFill.IsReadyForShow(type)) << EnumName(type);
    }
    // Optional, so that an answer of false can be told from no answer at all. Nothing is played
    // between the call and the check, so the refusal has to come at once.
    std::optional<bool> earned;
    Service().ShowReward([&](bool result) { earned = result; });
    EXPECT_EQ(earned, false);

    // Putting the promotions back is enough: readiness follows the configuration without a new
    // start of the service.
    config.CrossPromoConfig = shipped;
    for (const AdsType type : EnumValues<AdsType>()) {
        // No window shows an app-open promotion.
        EXPECT_EQ(backFill.IsReadyForShow(type), type != AdsType::AppOpen && type != AdsType::Unknown)
            << EnumName(type);
    }
}

TEST_F(AdNetworksTest, FailedLoadsAreRetriedExceptWhereTheNetworkSaysNotTo) {
    // The loads are totals since the start of the service, where each of these formats is
    // requested once. So 2 means one retry after the failure, and 1 means none.
    const struct {
        AdNetwork network;
        AdsType type;
        Kind event;
        std::size_t loads;
    } cases[] = {{AdNetwork::Admob, AdsType::Banner, Kind::LoadFailed, 2},
                 {AdNetwork::Kidoz, AdsType::Banner, Kind::LoadFailed, 2},
                 {AdNetwork::Kidoz, AdsType::Reward, Kind::NoOffers, 1},
                 {AdNetwork::EngineAds, AdsType::Reward, Kind::LoadFailed, 2},
                 {AdNetwork::EngineAds, AdsType::Banner, Kind::LoadFailed, 1}};
    StartService();
    for (const auto& test : cases) {
        Kit(test.network).Say(test.type, {test.event});
        // Outlasts a retry delay of 15 seconds. A format expected to stay at 1 must not have been
        // asked for again in that time.
        Play("wait 16");
        EXPECT_EQ(Kit(test.network).loads[test.type].size(), test.loads)
            << Format("{} {}", test.network, test.type);
    }
    // With the configuration as it stands no app-open ad is requested, which is why the app-open
    // test sets its own flag.
    EXPECT_TRUE(Kit(AdNetwork::Admob).loads[AdsType::AppOpen].empty());
    Play("expect log \"Kidoz initialization complete. ('ready')\"");
    EXPECT_EQ(*Kit(AdNetwork::Admob).loads[AdsType::Banner].at(0).extras.Find("npa"), "1");
}

TEST_F(AdNetworksTest, ABetterBannerReplacesThePromotionAndReportsItsSize) {
    Phone().Configure("dpi", "480");
    StartService();
    Service().ShowBanners();
    Play("expect visible Banner_Top");
    // Goes up the ranking, from the promotion to Kidoz and then to AdMob, so each banner is better
    // than the one on show. Both kits report 1000 by 100, so the difference between 150 and 125 is
    // made on the game's side.
    for (const auto& [network, height] : {std::pair{AdNetwork::Kidoz, 150}, {AdNetwork::Admob, 125}}) {
        Kit(network).Say(AdsType::Banner, {Kind::Loaded});
        // Leaves more than half a minute for the better banner to take over. Banner_Top is the
        // promotion's window, so it has to be gone by then.
        Play("wait 31\nexpect not visible Banner_Top");
        EXPECT_EQ(Service().GetBannerSize().y, height);
    }
    EXPECT_THROW(KidozBanner::ConvertBannerPos_Zuno2Kidoz(BannerPos::CENTER_CENTER), std::invalid_argument);
}

TEST_F(AdNetworksTest, KitsWaitForANetworkAndOnlyOneRecoversFromAFailedStart) {
    // Set before the service starts, as is the lack of a connection, so that the very first
    // attempt meets both.
    Kit(AdNetwork::Kidoz).startError = Kit(AdNetwork::EngineAds).startError = "down";
    Phone().facts.online = false;
    StartService();
    Play("wait 120");
    // Two minutes offline must not lead to a single call of Start, not even one that fails, since
    // a failed one would also leave settings behind.
    EXPECT_FALSE(Kit(AdNetwork::Admob).settings || Kit(AdNetwork::Kidoz).settings);
    Phone().facts.online = true;
    Play("wait 1");
    EXPECT_TRUE(Kit(AdNetwork::Admob).settings->underAgeOfConsent);
    Play("expect log 'Kidoz Initialization Failed: down'\nexpect log 'Engine Ads Initialization Failed: "
         "INTERNAL_ERROR - down'");

    // From here both kits would work. Within a second EngineAds has sent its first reward request,
    // while Kidoz stays without any load after its failed start.
    Kit(AdNetwork::Kidoz).startError = Kit(AdNetwork::EngineAds).startError = std::nullopt;
    Play("wait 1");
    EXPECT_TRUE(Kit(AdNetwork::Kidoz).loads.empty());
    EXPECT_EQ(Kit(AdNetwork::EngineAds).loads[AdsType::Reward].size(), 1u);
    EXPECT_TRUE(Phone().network.sent.empty());
}

TEST_F(AdNetworksTest, TheRankingComesFromTheServerThenTheCacheThenTheGame) {
    const std::string link =
        RemotePriorityUriProvider::GetLink("https://ads.example.org", StoreId::STORE_GOOGLEPLAY);
    EXPECT_EQ(link, "https://ads.example.org/ads/ads.php?id=org.example.wenla&store=gp");
    const std::string good = R"({"ads_priority":["kidoz_standalone","nobody","admob"]})";
    // The order matters, since a good answer is kept for the cases after it. The first has no
    // ranking and nothing cached, so the game's own order is used. The second drops the unknown
    // name and leaves out EngineAds, which it does not list. The third gives nothing usable and
    // falls back on the cache. The last is padded with eight million spaces to make its download
    // slow, so the cached ranking is handed out early.
    const std::pair<std::string, const char*> cases[] = {
        {"{}", "Admob Kidoz EngineAds "},
        {good, "Kidoz Admob "},
        {"null", "Kidoz Admob "},
        {R"({"ads_priority":[]})" + std::string(8'000'000, ' '), "early:Kidoz Admob "}};
    Play("allow 'RemotePriority - '");
    AdsService::List networks = Service().Implementations();
    // Takes the back-fill off this copy; the service's own list keeps it.
    networks.pop_back();
    for (const auto& [body, expected] : cases) {
        std::string used;
        const auto note = [&](const RemotePriorityAndDisabling::Ranking& ranking) {
            for (const Ref<IAdsImplementation>& network : ranking.used) {
                used += network->ImplId() + ' ';
            }
        };
        // Must come before Process, which fetches from this link.
        Phone().network.Serve(link, body);
        RemotePriorityAndDisabling::Inst().Process(
            networks, link, Service(),
            [&](const RemotePriorityAndDisabling::Ranking& ranking) {
                used += "early:";
                note(ranking);
            },
            note);
        // The callbacks hold used and note by reference, so the download has to be over before
        // this pass of the loop ends and destroys them.
        Play("until log 'downloading time='");
        EXPECT_EQ(used, expected);
    }

    // Offline, it neither falls back nor gives up.
    Phone().facts.online = false;
    bool answered = false;
    const auto answer = [&](const RemotePriorityAndDisabling::Ranking&) { answered = true; };
    // The same callback stands for the early and the final answer, so neither may come while the
    // phone is offline. The request is not repeated once the connection is back: the waiting one
    // finishes by itself.
    RemotePriorityAndDisabling::Inst().Process(networks, link, Service(), answer, answer);
    Play("wait 120");
    EXPECT_FALSE(answered);
    Phone().facts.online = true;
    Play("until log 'downloading time='");
    EXPECT_TRUE(answered);
}

TEST_F(AdNetworksTest, TheDevelopersPanelShowsEachFormatOfEachNetworkInUse) {
    StartService();
    CheatService& tool = The<CheatService>();
    tool.Enable();
    tool.CheatToolClick("Ads");
    Play("wait 0.1");
    // A row for each format, in which each network in use has its button.
    EXPECT_EQ(World::FindAll<AdsBtn>().size(), 5u * Service().ImplementationsToTrack().size());
    EXPECT_EQ(Service().ImplementationsToTrack().size(), 4u);
    // The first tap on the back-fill's banner button shows the banner and the second hides it. The
    // app-open button of AdMob only logs a refusal.
    Play(
        "tap Grid/BackFill[1]\nexpect visible Banner_Top\nwait 0.2\ntap Grid/BackFill[1]\nexpect not visible "
        "Banner_Top\ntap Grid/Admob[5]\nexpect log \"You can't call AppOpen from AdsService\"");
}

TEST_F(AdNetworksTest, WithNoNetworkReadyAPromotionIsShownAndCanBeClosedOnlyOnceItHasRun) {
    StartService();
    std::optional<bool> earned;
    Service().ShowReward([&](bool result) { earned = result; });
    // The promotion is still running after 9 seconds and can be closed after 11. Tapping Install
    // in between opens one link but neither ends the promotion nor loses the reward.
    Play("wait 9\nexpect not visible Reward/Close\nexpect field Reward/AppName UiText.text 'Petal "
         "Patch'\ntap Reward/Install");
    EXPECT_EQ(Phone().record.links.size(), 1u);
    Play("wait 2\ntap Reward/Close\nwait 0.1");
    EXPECT_EQ(earned, true);

    // Leaving before the end earns nothing.
    earned.reset();
    Service().ShowReward([&](bool result) { earned = result; });
    Play("wait 1\nexpect not visible Reward/Close\ntap Reward/Skip\nwait 0.1\nexpect not visible Reward");
    EXPECT_EQ(earned, false);
}

TEST_F(AdNetworksTest, PromotionsFindTheClosestLanguage) {
    // Each code is mapped to itself, so the result names the language that was picked.
    CrossPromoLocalizator::LanguageMap map;
    for (const char* code : {"en", "el", "de", "zh", "zh-TW", "nb", "he", "pt-BR"}) {
        map[code] = code;
    }
    // The region is kept when there is an entry for it, so zh_TW.UTF-8 finds zh-TW, and is dropped
    // otherwise, so zh-SG finds zh. It can also be filled in, as pt finds pt-BR. Codes that differ
    // for the same language are matched, iw with he and no with nb, and a language with no
    // relative in the map, like fil, gets en.
    const std::pair<const char*, const char*> cases[] = {
        {"de_AT", "de"}, {"zh-TW-#Hant", "zh-TW"}, {"zh-SG", "zh"},          {"no-NO", "nb"}, {"pt", "pt-BR"},
        {"e", "el"},     {"fil-PH", "en"},         {"zh_TW.UTF-8", "zh-TW"}, {"iw-IL", "he"}, {"", "de"}};
    for (const auto& [device, found] : cases) {
        Phone().facts.Set("language", device);
        EXPECT_EQ(CrossPromoLocalizator().Localize({map}), found);
    }
}

TEST_F(AdNetworksTest, TheRewardGatePaysOnceAndKeepsItsButtonsWhenNoAdComes) {
    Play("load HouseYonnaGameDressUp");
    LoadingReward& gate = *LoadingReward::Instance();
    int paid = 0;
    gate.ShowWindowWithMultiple([&] { ++paid; }, 0, 1);
    gate.RunProgressBarr();
    // No ad is ever reported as loaded, so the gate has to give up by itself, within 11 seconds,
    // and bring its controls back.
    Play("until log 'reward error action' within 11");
    EXPECT_TRUE(gate.controls->IsActiveInWorld());
    gate.OnYesButton();
    // The second press comes before any time has passed and must not pay again.
    gate.OnYesButton();
    EXPECT_EQ(paid, 1);

    // A second call while it is open only lets the next one open it; its yes still pays and closes it.
    Play("wait 0.5");
    gate.ShowWindowWithMultiple([&] { ++paid; }, 0, 3);
    // Adds 10 and not 1, to show whose callback ran. From 1, the first callback alone gives 2; the
    // second alone would give 11, and both 12.
    gate.ShowWindowWithMultiple([&] { paid += 10; }, 0, 3);
    gate.OnYesButton();
    Play("wait 0.5");
    EXPECT_EQ(paid, 2);
    EXPECT_FALSE(gate.Owner().IsActive());
}

// A plugin whose loading either works at once or never does, as its second argument says. Load
// does not call its callback, so the facade can learn the result only from LoadingStatus.
struct RewardedPlugin final : Ads::IRewarded {
    RewardedPlugin(int rank, bool works) : rank(rank), works(works) {}

    int Priority() const override { return rank; }
    std::string Name() const override { return Format("plugin{}", rank); }
    bool Initialized() const override { return true; }
    void Initialize(Callback<bool>) override {}
    Ads::LoadingStatus LoadingStatus() const override {
        return loaded ? Ads::LoadingStatus::Loaded : Ads::LoadingStatus::NotLoaded;
    }
    void Load(Callback<bool>) override { loaded = works; }
    bool IsShowning() const override { return false; }
    void Show(Callback<bool> onComplete, Callback<> onRewarded) override {
        loaded = false;
        // The reward is reported before the completion, which fixes the order of "reward" and
        // "True" in the test's answers.
        onRewarded();
        onComplete(true);
    }

    int rank;
    bool works;
    bool loaded = false;
};

TEST_F(AdNetworksTest, TheOlderFacadeLoadsItsPluginsInOrder) {
    World::Create("Ads").Add<Ads>().Initialize();
    const auto second = Make<RewardedPlugin>(2, true);
    const auto first = Make<RewardedPlugin>(1, false);
    Ads::Rewarded& rewarded = Ads::Rewarded::Inst();
    // Added in the wrong order on purpose, since the ranks and not the order of adding should
    // decide. Adding the same plugin again is refused.
    EXPECT_TRUE(rewarded.Add(*second) && rewarded.Add(*first) && !rewarded.Add(*first));

    std::string answers;
    const auto note = [&](bool result) { answers += Format("{} ", result); };
    rewarded.Show(note);
    rewarded.Show(note, {});
    Play("expect log 'failed to load plugin1'\nwait 11");
    // By now plugin1 has failed to load and plugin2 has been loaded in its place, so this call
    // reaches a real show. The two calls before it gave "True" and "False", without any reward.
    rewarded.Show(note, [&] { answers += "reward "; });
    EXPECT_EQ(answers, "True False reward True ");
}

/// Keeps what it is given until the test runs it.
struct HeldExecutor final : Object, IMainThreadExecutor {
    void ExecuteInMainThread(Callback<> action) override { actions.push_back(std::move(action)); }
    std::vector<Callback<>> actions;
};

struct QuietScript final : BaseAdScript {
    // The executor is handed over here because Init is empty. The other overrides exist only to
    // make the class complete.
    explicit QuietScript(IMainThreadExecutor& executor) : BaseAdScript(AdsType::Banner) {
        SetMaintThreadExecutor(executor);
    }
    void Init(Component&, IMainThreadExecutor&, const AppConfig&) override {}
    bool IsReadyToShow() const override { return false; }
    bool IsExecutingNow() const override { return false; }
    void Dispose() override {}
};

TEST(AdScriptTest, AnAnswerThatArrivesAfterItsScriptHasGoneIsDropped) {
    const Hold<HeldExecutor> executor = Make<HeldExecutor>();
    int runs = 0;
    {
        // The script lives only as long as this block, while the executor outside it keeps both
        // actions.
        const Hold<QuietScript> script = Make<QuietScript>(*executor);
        script->CallInMainThread([&runs] { ++runs; });
        script->CallInMainThread([&runs] { ++runs; });
        // Run while the script is alive, so it counts. This shows that the second action is
        // dropped because the script has gone, and not because actions never run.
        executor->actions.at(0)();
    }
    // The action is still in the executor's list and can be called, but it must do nothing, so the
    // count stays at 1.
    executor->actions.at(1)();
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace wenla
