// The networks, their ranking and the back-fill, started as the game itself never starts them.

#include "ads/ads_service.h"
#include "ads/backfill/cross_promo_localizator.h"
#include "ads/legacy/ads.h"
#include "ads/loading_reward.h"
#include "ads/networks/network_implementations.h"
#include "ads/priority/remote_priority_and_disabling.h"
#include "engine/device/device.h"
#include "engine/device/recording_platform.h"
#include "engine/scene/container.h"
#include "engine/types/type_table.h"
#include "support/game_test.h"

#include <map>
#include <thread>

namespace wenla {
namespace {

using Kind = AdEvent::Kind;

/// Does nothing but count, until the test makes it speak; which it does from another thread.
struct ScriptedKit final : IAdKit {
    std::string Version() const override { return "1"; }
    void Start(const AdKitSettings& given, std::function<void(std::optional<std::string>)> answer) override {
        settings = given;
        answer(startError);
    }
    bool IsStarted() const override { return settings && !startError; }
    void Listen(AdsType type, std::function<void(AdEvent)> listener) override { listeners[type] = listener; }
    void Load(AdsType type, const AdRequest& request) override { loads[type].push_back(request); }
    bool CanShow(AdsType) const override { return true; }
    void Show(AdsType) override { ++shows; }
    void Destroy(AdsType) override {}
    void HideBanner() override {}
    Vec2 BannerSize() const override { return {1000, 100}; }
    void OpenInspector() override {}

    void Say(AdsType type, const AdEvent& event) { std::thread(listeners.at(type), event).join(); }

    std::optional<AdKitSettings> settings;
    std::optional<std::string> startError;
    std::map<AdsType, std::function<void(AdEvent)>> listeners;
    std::map<AdsType, std::vector<AdRequest>> loads;
    int shows = 0;
};

struct ScriptedKits final : Object, IAdKits {
    IAdKit& Of(AdNetwork network) override { return kits[network]; }
    std::map<AdNetwork, ScriptedKit> kits;
};

class AdNetworksTest : public GameTest {
protected:
    AdNetworksTest() {
        Play("load Main");
        Container::Project().Bind<ScriptedKits, IAdKits>().FromInstance(*kits);
    }

    void StartService() {
        Service().Init(EnumValues<AdsType>());
        Play("wait 1");
    }
    static AdsService& Service() { return The<AdsService>(); }
    static IAdsImplementation& Adapter(AdNetwork network) {
        return *Service().Implementations().at(static_cast<int>(network));
    }
    ScriptedKit& Kit(AdNetwork network) { return kits->kits[network]; }

    Hold<ScriptedKits> kits = Make<ScriptedKits>();
};

TEST_F(AdNetworksTest, EachFullScreenScriptAnswersOnceAndReloadsAfterItsOwnDelay) {
    const AdEvent closed{Kind::Closed};
    const AdEvent rewarded{Kind::Rewarded};
    const struct {
        AdNetwork network;
        AdsType type;
        std::vector<AdEvent> events;
        const char* answer;
        const char* logged;
        float reloadAfter;
    } cases[] = {
        {AdNetwork::Admob, AdsType::Interstitial, {closed}, "closed", "Admob - Interstitial - OnClosed", 1},
        {AdNetwork::Admob,
         AdsType::Interstitial,
         {{Kind::FailedToOpen, "no"}},
         "closed",
         "OnFailedToOpen: 'no'",
         15},
        {AdNetwork::Admob, AdsType::Reward, {closed, rewarded}, "True", "No reward! WAIT!", 1},
        {AdNetwork::Admob, AdsType::Reward, {closed}, "False", "HandleOnClose: gain=False", 1},
        {AdNetwork::Admob,
         AdsType::Reward,
         {rewarded, {Kind::FailedToOpen, "no"}},
         "False",
         "OnFailedToOpen: no",
         15},
        {AdNetwork::Admob,
         AdsType::RewardedInterstitial,
         {closed, rewarded},
         "False",
         "OnClosed: gain=False",
         1},
        {AdNetwork::Kidoz,
         AdsType::Interstitial,
         {closed, closed},
         "closed",
         "Kidoz - Interstitial - OnClosed",
         1},
        {AdNetwork::Kidoz, AdsType::Reward, {closed, rewarded}, "True", "OnRewardedDone", 1},
        {AdNetwork::EngineAds, AdsType::Interstitial, {{Kind::FailedToOpen, "no"}}, "closed", "' - no'", 15},
        {AdNetwork::EngineAds, AdsType::Reward, {{Kind::Closed, "", true}}, "True", "OnClosed: gain=True", 1},
        {AdNetwork::EngineAds, AdsType::Reward, {closed}, "False", "OnClosed: gain=False", 1}};
    StartService();
    for (const auto& test : cases) {
        SCOPED_TRACE(Format("{} {} {}", test.network, test.type, test.logged));
        ScriptedKit& kit = Kit(test.network);
        IAdsImplementation& adapter = Adapter(test.network);
        EXPECT_FALSE(adapter.IsReadyForShow(test.type));
        kit.Say(test.type, {Kind::Loaded});
        Play("wait 0.1");
        const std::size_t loads = kit.loads[test.type].size();

        std::string answer;
        const auto note = [&](bool earned) { answer += Format("{}", earned); };
        if (test.type == AdsType::Interstitial) {
            adapter.ShowInterstitial([&] { answer += "closed"; });
        } else if (test.type == AdsType::Reward) {
            adapter.ShowReward(note);
        } else {
            adapter.ShowRewardedInterstitial(note);
        }
        for (const AdEvent& event : test.events) {
            kit.Say(test.type, event);
            Play("wait 0.1");
        }
        Play(Format("wait {}\nexpect log \"{}\"", test.reloadAfter - 0.4f, test.logged));
        EXPECT_EQ(answer, test.answer);
        EXPECT_EQ(kit.loads[test.type].size(), loads);
        Play("wait 1");
        EXPECT_EQ(kit.loads[test.type].size(), loads + 1);
    }
}

TEST_F(AdNetworksTest, FailedLoadsAreRetriedExceptWhereTheNetworkSaysNotTo) {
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
        Play("wait 16");
        EXPECT_EQ(Kit(test.network).loads[test.type].size(), test.loads)
            << Format("{} {}", test.network, test.type);
    }
    EXPECT_TRUE(Kit(AdNetwork::Admob).loads[AdsType::AppOpen].empty());
    EXPECT_EQ(*Kit(AdNetwork::Admob).loads[AdsType::Banner].at(0).extras.Find("npa"), "1");
}

TEST_F(AdNetworksTest, ABetterBannerReplacesThePromotionAndReportsItsSize) {
    Phone().Configure("dpi", "480");
    StartService();
    Service().ShowBanners();
    Play("expect visible Banner_Top");
    for (const auto& [network, height] : {std::pair{AdNetwork::Kidoz, 150}, {AdNetwork::Admob, 125}}) {
        Kit(network).Say(AdsType::Banner, {Kind::Loaded});
        Play("wait 31\nexpect not visible Banner_Top");
        EXPECT_EQ(Service().GetBannerSize().y, height);
    }
    EXPECT_THROW(KidozBanner::ConvertBannerPos_Zuno2Kidoz(BannerPos::CENTER_CENTER), std::invalid_argument);
}

TEST_F(AdNetworksTest, KitsWaitForANetworkAndOnlyOneRecoversFromAFailedStart) {
    Kit(AdNetwork::Kidoz).startError = Kit(AdNetwork::EngineAds).startError = "down";
    Phone().facts.online = false;
    StartService();
    EXPECT_FALSE(Kit(AdNetwork::Admob).settings);
    Phone().facts.online = true;
    Play("wait 1");
    EXPECT_TRUE(Kit(AdNetwork::Admob).settings->underAgeOfConsent);

    Kit(AdNetwork::Kidoz).startError = Kit(AdNetwork::EngineAds).startError = std::nullopt;
    Play("wait 1");
    EXPECT_TRUE(Kit(AdNetwork::Kidoz).loads.empty());
    EXPECT_EQ(Kit(AdNetwork::EngineAds).loads[AdsType::Reward].size(), 1u);
    EXPECT_TRUE(Phone().network.sent.empty());
}

TEST_F(AdNetworksTest, TheRankingComesFromTheServerThenTheCacheThenTheGame) {
    const std::string link =
        RemotePriorityUriProvider::GetLink("https://ads.example.org/list", StoreId::STORE_GOOGLEPLAY);
    const std::string good = R"({"ads_priority":["kidoz_standalone","nobody","admob"]})";
    const std::pair<std::string, const char*> cases[] = {
        {"{}", "Admob Kidoz EngineAds "},
        {good, "Kidoz Admob "},
        {"null", "Kidoz Admob "},
        {R"({"ads_priority":[]})" + std::string(8'000'000, ' '), "early:Kidoz Admob "}};
    Play("allow 'RemotePriority - '");
    AdsService::List networks = Service().Implementations();
    networks.pop_back();
    for (const auto& [body, expected] : cases) {
        std::string used;
        const auto note = [&](const RemotePriorityAndDisabling::Ranking& ranking) {
            for (const Ref<IAdsImplementation>& network : ranking.used) {
                used += network->ImplId() + ' ';
            }
        };
        Phone().network.Serve(link, body);
        RemotePriorityAndDisabling::Process(
            networks, link, Service(),
            [&](const RemotePriorityAndDisabling::Ranking& ranking) {
                used += "early:";
                note(ranking);
            },
            note);
        Play("until log 'downloading time='");
        EXPECT_EQ(used, expected);
    }
}

TEST_F(AdNetworksTest, WithNoNetworkReadyAPromotionIsShownAndCanBeClosedOnlyOnceItHasRun) {
    StartService();
    std::optional<bool> earned;
    Service().ShowReward([&](bool result) { earned = result; });
    Play("wait 9\nexpect not visible Reward/Close\nexpect field Reward/AppName UiText.text 'Petal "
         "Patch'\ntap Reward/Install");
    EXPECT_EQ(Phone().record.links.size(), 1u);
    Play("wait 2\ntap Reward/Close\nwait 0.1");
    EXPECT_EQ(earned, true);
}

TEST_F(AdNetworksTest, PromotionsFindTheClosestLanguage) {
    CrossPromoLocalizator::LanguageMap map;
    for (const char* code : {"en", "el", "de", "zh", "zh-TW", "nb", "pt-BR"}) {
        map[code] = code;
    }
    const std::pair<const char*, const char*> cases[] = {
        {"de_AT", "de"}, {"zh-TW-#Hant", "zh-TW"}, {"zh-SG", "zh"}, {"no-NO", "nb"}, {"pt", "pt-BR"},
        {"e", "el"},     {"fil-PH", "en"}};
    for (const auto& [device, found] : cases) {
        Phone().facts.language = device;
        EXPECT_EQ(CrossPromoLocalizator::Localize({map}), found);
    }
}

TEST_F(AdNetworksTest, TheRewardGatePaysOnceAndKeepsItsButtonsWhenNoAdComes) {
    Play("load HouseYonnaGameDressUp");
    LoadingReward& gate = *LoadingReward::Instance();
    int paid = 0;
    gate.ShowWindowWithMultiple([&] { ++paid; }, 0, 1);
    gate.RunProgressBarr();
    Play("until log 'reward error action' within 11");
    EXPECT_TRUE(gate.controls->IsActiveInWorld());
    gate.OnYesButton();
    gate.OnYesButton();
    EXPECT_EQ(paid, 1);
}

struct RewardedPlugin final : Ads::IRewarded {
    RewardedPlugin(int rank, bool works) : rank(rank), works(works) {}

    int Priority() const override { return rank; }
    std::string Name() const override { return Format("plugin{}", rank); }
    bool Initialized() const override { return true; }
    void Initialize(Callback<bool>) override {}
    Ads::LoadingStatus Status() const override {
        return loaded ? Ads::LoadingStatus::Loaded : Ads::LoadingStatus::NotLoaded;
    }
    void Load(Callback<bool>) override { loaded = works; }
    bool IsShowning() const override { return false; }
    void Show(Callback<bool> onComplete, Callback<> onRewarded) override {
        loaded = false;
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
    EXPECT_TRUE(rewarded.Add(*second) && rewarded.Add(*first) && !rewarded.Add(*first));

    std::string answers;
    const auto note = [&](bool result) { answers += Format("{} ", result); };
    rewarded.Show(note);
    rewarded.Show(note, {});
    Play("expect log 'failed to load plugin1'\nwait 11");
    rewarded.Show(note, [&] { answers += "reward "; });
    EXPECT_EQ(answers, "True False reward True ");
}

} // namespace
} // namespace wenla
