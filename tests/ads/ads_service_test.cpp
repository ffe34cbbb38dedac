// The service once it is started, which the game itself never does.

#include "ads/a_dummy_ads_implementation.h"
#include "ads/ads_service.h"
#include "ads/app_open_event_dispatcher.h"
#include "ads/backfill/cross_promo_ads_window.h"
#include "ads/layout/canvas_info.h"
#include "ads/layout/set_pos_by_banner_and_safe_area.h"
#include "engine/audio/sound.h"
#include "engine/device/recording_platform.h"
#include "engine/scene/container.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "minigames/frame/exits/leave_salon.h"
#include "support/game_test.h"

namespace wenla {
namespace {

/// Ready for whatever it is told, and closes an ad only when the test does.
struct PuppetAds final : ADummyAdsImplementation {
    std::string ImplId() const override { return "Puppet"; }
    bool IsInHouse() const override { return true; }
    // One flag answers for all ad types, so clearing it takes the whole network out of the choice
    // at once.
    bool IsReadyForShow(AdsType) const override { return ready; }
    bool IsExecutionNow(AdsType type) const override { return type == AdsType::Banner && banner; }
    void ShowInterstitial(Callback<> close) override { closes.push_back(close); }
    void ShowAppOpen(Callback<> close) override { closes.push_back(close); }
    void ShowReward(Callback<bool> close) override {
        // Wraps the reward's callback as a plain one so that `closes` can hold it beside the
        // others. Closing a reward here counts as having earned it.
        closes.emplace_back([close] { close(true); });
    }
    void ShowBanner() override { banner = true; }
    void HideBanner() override { banner = false; }
    Vec2 GetBannerSize() const override { return {0, 100}; }

    bool ready = true;
    bool banner = false;
    // One entry for each fullscreen ad shown, in the order of showing. Entries stay after they are
    // called, so index 0 is still the first ad while a second one is up.
    std::vector<Callback<>> closes;
};

// Starts the service with two puppets in place of its own networks. `better` stands first in the
// list, and the tests expect it to be chosen while it is ready.
class AdsServiceTest : public GameTest {
protected:
    AdsServiceTest() {
        // The built-in priority list names real networks, and these are not.
        Play("allow is not finded in implementations\nload Main");
        Ads().ReplaceImplementations({better, worse});
        Ads().Init({AdsType::Banner, AdsType::Interstitial, AdsType::Reward, AdsType::AppOpen});
    }

    static AdsService& Ads() { return The<AdsService>(); }

    Hold<PuppetAds> better = Make<PuppetAds>();
    Hold<PuppetAds> worse = Make<PuppetAds>();
    // The callbacks append to this, so one comparison checks which of them ran, how often and in
    // what order.
    std::string calls;
};

TEST_F(AdsServiceTest, AnInterstitialHoldsTheGameAndThenRests) {
    Ads().ShowInterstitial([&] { calls += "first "; });
    Ads().ShowReward([&](bool earned) { calls += earned ? "earned " : "refused "; });
    EXPECT_TRUE(Sound::IsPaused() && Ads().IsAnyFullscreenAdsShowing());
    better->closes.at(0)();
    Ads().ShowInterstitial([&] { calls += "second"; });
    // "refused" leads because the reward is answered at once while the interstitial is still open.
    // "second" arrives though no second ad was closed: inside the cooldown the callback runs
    // straight away, so a caller waiting on it is not held up.
    EXPECT_EQ(calls, "refused first second");
    EXPECT_FALSE(Sound::IsPaused());
    Play("expect log 'but he in a rest. Cooldown (60).'");
}

TEST_F(AdsServiceTest, ALateCloseLeavesTheNextAdAlone) {
    Ads().ShowInterstitial([&] { calls += "first "; });
    // The same tap does nothing after 9 seconds and ends the wait after 10.1, without the network
    // having called back. The 60 seconds that follow let the cooldown pass, or the next request
    // would show no ad.
    Play("wait 9\n tap 0.5,0.01");
    EXPECT_EQ(calls, "");
    Play("wait 1.1\n tap 0.5,0.01\n wait 60");
    EXPECT_EQ(calls, "first ");

    Ads().ShowInterstitial([&] { calls += "second"; });
    // This is the first ad's own callback, arriving while the second ad is open. It must neither
    // run "first" again nor release the sound that the second ad holds.
    better->closes.at(0)();
    EXPECT_EQ(calls, "first ");
    EXPECT_TRUE(Sound::IsPaused());
    better->closes.at(1)();
    EXPECT_EQ(calls, "first second");
}

TEST_F(AdsServiceTest, TheBannerWaitsForEverySuspenderAndGoesToTheBestNetwork) {
    better->ready = false;
    const Object window;
    Ads().Pause(AdsType::Banner, window);
    // The same window pauses twice and resumes once below. Suspenders are told apart by object and
    // not counted by call, so the single Resume is enough, and the banner asked for in the
    // meantime then appears.
    Ads().Pause(AdsType::Banner, window);
    Ads().ShowBanners();
    EXPECT_FALSE(Ads().IsBannerShowed());
    Ads().Resume(AdsType::Banner, window);
    EXPECT_TRUE(worse->banner);

    better->ready = true;
    // A banner already on show moves to `better` within 31 seconds of its becoming ready, and the
    // one on `worse` has to be hidden.
    Play("wait 31");
    EXPECT_TRUE(better->banner && !worse->banner);
}

TEST_F(AdsServiceTest, LayoutsMakeRoomForTheBanner) {
    SceneObject& panel = World::Create("Panel", Find("Interface"));
    const UiRect& rect = panel.Add<UiRect>();
    auto& layout = panel.Add<SetPosByBannerAndSafeArea>();
    layout.align = SetPosByBannerAndSafeArea::Align::UpBanner_BottomPos;
    layout.minSafeArea = 40;
    Play("wait 0.1");
    EXPECT_FLOAT_EQ(rect.OffsetMax().y, -40);

    Ads().ShowBanners();
    // There is no wait after ShowBanners, so the layouts must move within the call itself. This
    // one ends 5 below the banner's 100, and minSafeArea is a floor that is not added: the result
    // is -105, not -145.
    EXPECT_FLOAT_EQ(rect.OffsetMax().y, -105);
    EXPECT_FLOAT_EQ(Find("Interface/SafeArea").Get<UiRect>()->OffsetMax().y, -100);
}

TEST_F(AdsServiceTest, ClosingAnAppOpenAdDoesNotOpenAnother) {
    auto& relay = Container::Project().Resolve<IAppOpenEventDispatcher>();
    relay.DispatchShowEvent(*worse);
    relay.DispatchShowEvent(*better);
    // The event from `worse` opens no ad on `worse`, while `better` opens one and stays paused for
    // further events.
    EXPECT_TRUE(worse->closes.empty() && better->AppOpen_IsPaused());
    better->closes.at(0)();
    // The pause outlasts the close: an event 0.4 seconds later is ignored, and one after 0.6
    // seconds opens the second ad.
    Play("wait 0.4");
    relay.DispatchShowEvent(*better);
    EXPECT_EQ(better->closes.size(), 1u);
    Play("wait 0.2");
    relay.DispatchShowEvent(*better);
    EXPECT_EQ(better->closes.size(), 2u);
}

using ShippedGameTest = GameTest;

TEST_F(ShippedGameTest, ItShowsNoAdvertAndAsksNoOne) {
    Play("until scene MainMenu");
    // Leaving a salon asks for an interstitial on the way, as a few other changes of scene do.
    LeaveSalonFor("RoadMap");
    Play("until scene RoadMap within 3\nwait 70");

    const AdsService& ads = The<AdsService>();
    EXPECT_TRUE(ads.ImplementationsToTrack().empty());
    EXPECT_FALSE(ads.IsBannerShowed() || ads.IsAnyFullscreenAdsShowing() ||
                 ads.IsReadyForShow(AdsType::Reward));
    // Left empty until the callback runs, so a callback that was not called differs from one that
    // got false. The check follows directly, so the refusal must come within the call.
    std::optional<bool> earned;
    The<AdsService>().ShowReward([&](bool result) { earned = result; });
    EXPECT_EQ(earned, false);
    // Inactive objects are searched too, as a window that is switched off would otherwise be
    // missed and the loop would check nothing.
    for (const Ref<CrossPromoAdsWindow>& window :
         World::FindAll<CrossPromoAdsWindow>(Search::IncludeInactive)) {
        EXPECT_FALSE(window->Owner().IsActiveInWorld()) << window->Name();
    }
    EXPECT_TRUE(Phone().network.sent.empty());
    EXPECT_TRUE(Phone().record.links.empty());
}

TEST_F(ShippedGameTest, ItsNetworksHaveNoKitAndLoadNothingEvenWhenStarted) {
    Play("load Main");
    AdsService& ads = The<AdsService>();
    ads.Init(EnumValues<AdsType>());
    Play("wait 20\nexpect log \"Kidoz - Reward - OnLoadFail: 'this build has no ad kit'\"");
    for (const AdsType type : EnumValues<AdsType>()) {
        EXPECT_FALSE(ads.IsReadyForShow_RealAd(type)) << EnumName(type);
    }
    // Networks that failed to load stay on the list. Before Init the list is empty, as the test
    // above checks.
    EXPECT_EQ(ads.ImplementationsToTrack().size(), 4u);
    EXPECT_TRUE(Phone().network.sent.empty());
}

/// 1080 pixels wide, so that a pixel is an interface unit, with a notch 240 deep.
class NotchedPhoneTest : public GameTest {
protected:
    NotchedPhoneTest() : GameTest("--size 1080x1920 --device safe-area=0,240,0,0") {}
};

TEST_F(NotchedPhoneTest, WhatHangsFromTheTopComesDownBelowTheNotch) {
    Play("load Main");
    SceneObject& promotion = Find("Promotions/Banner_Top");
    promotion.SetActive(true);
    Play("wait 0.1");
    EXPECT_FLOAT_EQ(promotion.Get<UiRect>()->AnchoredPosition().y, -240);

    // The menu's name has a unit of sky to spare, and goes down by the rest of the notch.
    Play("load MainMenu");
    // The notch of 240 pixels is 2.4 world units here. One unit is to spare, which leaves 1.4 to
    // go down.
    EXPECT_NEAR(Find("Logo").Position().y, 6.7f - 1.4f, 0.2f);
}

/// Taller than the design, with a notch 120 pixels deep.
class TallNotchedPhoneTest : public GameTest {
protected:
    TallNotchedPhoneTest() : GameTest("--size 1080x2400 --device safe-area=0,120,0,0") {}
};

// The room's canvas takes half of each ratio, so a pixel is neither the width's nor the height's share.
TEST_F(TallNotchedPhoneTest, ACanvasThatBlendsWidthAndHeightClearsTheNotchExactly) {
    Play("load RewardRoom");
    const SceneObject& safe = Find("Interface/Safe");
    const Canvas& canvas = *Find("Interface").Get<Canvas>();
    ASSERT_EQ(canvas.matchWeight, 0.5f);
    // The offset is in canvas units, and ScaleFactor turns it into pixels to compare with the
    // notch.
    EXPECT_NEAR(safe.Get<UiRect>()->OffsetMax().y * canvas.ScaleFactor(), -120, 0.01f);

    CanvasInfo info;
    info.Init(*safe.Get<UiRect>());
    // pixels2canvas must be the inverse of ScaleFactor, so 120 pixels come back as 120. The
    // opposite conversion throws on this canvas instead of returning a number.
    EXPECT_NEAR(120 * info.pixels2canvas() * canvas.ScaleFactor(), 120, 0.01f);
    EXPECT_THROW(info.canvas2pixels(), std::logic_error);
}

} // namespace
} // namespace wenla
