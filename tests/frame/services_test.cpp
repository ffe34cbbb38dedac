// The services as the composition root starts them, in the real game.

#include "ads/i_ads_service.h"
#include "engine/device/device.h"
#include "engine/device/recording_platform.h"
#include "engine/scene/container.h"
#include "frame/localization/i_localization_service.h"
#include "frame/notifications/i_alarm_notification_service.h"
#include "frame/popups/base_popup.h"
#include "frame/popups/i_popup_service.h"
#include "frame/root/i_main_thread_executor.h"
#include "frame/scenes/scene_serivce.h"
#include "frame/stores/more_games_service.h"
#include "frame/stores/rate_service.h"
#include "support/game_test.h"

#include <thread>

namespace wenla {
namespace {

// Runs against the project container of the launched game, so a test sees the services with their
// real bindings and not ones it built itself.
class ServicesTest : public GameTest {
protected:
    template <class T>
    static T& Service() {
        // Looked up at each call, so a test that relaunches the game gets the service of the
        // current run.
        return Container::Project().Resolve<T>();
    }
};

TEST_F(ServicesTest, AdRequestsAreAnsweredAtOnce) {
    Play("wait 0.1");
    std::string answers;
    Service<IAdsService>().ShowInterstitial([&] { answers += "closed "; });
    // An empty callback has to be accepted as well.
    Service<IAdsService>().ShowInterstitial({});
    Service<IAdsService>().ShowReward([&](bool earned) { answers += earned ? "earned" : "unearned"; });
    // Nothing is played between the requests and this check, so the answers must come inside the
    // calls. The reward callback gets false: no ad was watched to the end.
    EXPECT_EQ(answers, "closed unearned");
}

TEST_F(ServicesTest, ActionsFromOtherThreadsRunInOrderOnTheNextFrame) {
    Play("wait 0.1");
    IMainThreadExecutor& executor = Service<IMainThreadExecutor>();
    std::string order;
    // Joining before the first check means that a and b are already queued when it runs. The
    // string is still empty, so the executor did not run them on the calling thread.
    std::thread([&] {
        executor.ExecuteInMainThread([&] {
            order += 'a';
            // Queued while a runs, so it goes behind b, which was queued before. It still runs
            // within the same short wait, which gives "abc".
            executor.ExecuteInMainThread([&] { order += 'c'; });
        });
        executor.ExecuteInMainThread([&] { order += 'b'; });
    }).join();
    EXPECT_EQ(order, "");
    Play("wait 0.02");
    EXPECT_EQ(order, "abc");
}

TEST_F(ServicesTest, ThePopupThatClosesIsTheOneRemoved) {
    Play("load Main");
    IPopupService& popups = Service<IPopupService>();
    EXPECT_FALSE(popups.Open(PopupId::None));
    std::vector<PopupCloseResult> results;
    const Ref<BasePopup> leaving =
        popups.Open(PopupId::NoSignal, [&](auto result) { results.push_back(result); });
    // The key arrives right after the opening, before the popup has finished appearing, and must
    // not close it.
    Play("key Escape\n wait 1");
    EXPECT_TRUE(results.empty()) << "it was still appearing";

    popups.ClosePopups();
    // Opened while the first popup is still on its way out. When that one is finally removed, the
    // service must take out exactly it and not whichever popup is newest.
    const Ref<BasePopup> newer = popups.Open(PopupId::DoYouWantToLogin, [&](auto result) {
        results.push_back(result);
        // The popup is already off the service's books when its callback runs, so a callback can
        // count on a clear state.
        EXPECT_FALSE(popups.IsAnyPopupOpened());
    });
    Play("wait 1");
    EXPECT_TRUE(newer && !leaving);
    Play("key Return\n wait 1");
    EXPECT_EQ(results, (std::vector{PopupCloseResult::Cancel, PopupCloseResult::Yes}));
}

TEST_F(ServicesTest, EveryChoiceOfLanguageIsAnnouncedOnce) {
    Play("load Main");
    ILocalizationService& languages = Service<ILocalizationService>();
    Object listener;
    int changes = 0;
    languages.OnLocalizationChanged().Add(listener, [&] { ++changes; });
    languages.SetLanguageCode("es");
    EXPECT_EQ(changes, 1);
    // Choosing the current language again is announced too, so listeners must cope with a change
    // that changes nothing.
    languages.SetLanguageCode("es");
    EXPECT_EQ(changes, 2) << "the same language again";
    languages.SetLanguageAndCode("English", "en");
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(languages.CurrentLangCode(), "en");
}

TEST_F(ServicesTest, AMissingSceneDoesNotLeaveTheLoadScreenUp) {
    Play("allow 'The scene None cannot be loaded'\n load Main");
    Service<SceneSerivce>().LoadScene(SceneId::None);
    // The load screen must appear even for a scene that cannot be loaded, and go away within a
    // second.
    Play("expect visible @LoadScreen\n until not visible @LoadScreen within 1");
    // A normal load afterwards shows that the failed one left nothing behind that blocks the
    // service.
    Service<SceneSerivce>().LoadScene(SceneId::Main);
    Play("expect visible @LoadScreen\n until not visible @LoadScreen within 1");
    EXPECT_EQ(Service<SceneSerivce>().LastSceneId(), SceneId::Main);
}

TEST_F(ServicesTest, EachStoreOpensItsOwnPages) {
    // Links are listed in the order of the two calls below, rating first. Some stores yield one
    // link for both calls, and STORE_PIX yields none.
    const std::string amazonPage = "https://shop.example.org/apps/wenla";
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"STORE_GOOGLEPLAY",
         {"https://store.example.org/apps/org.example.wenla", MoreGamesService::ANDROID_MORE_GAMES}},
        {"STORE_APPSTORE",
         {"https://apps.example.org/app/wenla", "https://apps.example.org/developer/wenla"}},
        {"STORE_HUAWEI", {"https://gallery.example.org/app/wenla"}},
        {"STORE_AMAZON", {amazonPage}},
        {"STORE_PIX", {}},
    };
    for (const auto& [store, links] : cases) {
        Play("device store=" + store + "\n wait 0.1");
        Service<IRateService>().TryToRate();
        Service<IMoreGamesService>().OpenMoreGames();
        EXPECT_EQ(Phone().record.links, links) << store;
        // Holds for STORE_PIX too: the attempt counts as rated although no link was opened.
        EXPECT_TRUE(Service<IRateService>().AlreadyRated());
        // The check compares the whole record of links, so each store needs a fresh run.
        Relaunch();
    }
}

TEST_F(ServicesTest, ThePortalAsksToSignInBeforeRating) {
    // The page's answer that nobody is signed in comes after the tap, and it brings up the
    // question that is then answered with Yes.
    Play("device store=STORE_YANDEX\n load Main\n tap @RateButton\n page UserUnlogined\n wait 1\n tap "
         "DoYouWantToLogin/Panel/Yes");
    Play("until device pageCalls has ShowAutentification within 1\n page OnAutentificationClose true\n wait "
         "0.1");
    // Closing the sign-in window is not enough: the page also reports the signed-in state and that
    // rating is available before the native rating dialog is requested.
    Play("page SetUserAutentificatedState true\n wait 0.1\n page RateAvailiable\n until device pageCalls has "
         "ShowRateNative within 1");
    Play("page SetRateAvailiableState True\n until visible AlreadyRated within 1");
}

TEST_F(ServicesTest, OnlyAPlainDomainFromThePageIsOpened) {
    Play("wait 0.1");
    // The first three values open nothing. The last is accepted, and its surrounding quotes are
    // removed before it becomes part of the link.
    for (const char* domain : {"org/');alert(1);//", "org@evil.test", "\"\"", "\"org\""}) {
        Device::pageMessage.Raise("SetDomain", domain);
    }
    EXPECT_EQ(Phone().record.topPageLinks,
              std::vector<std::string>{"https://games.example.org/developer/wenla"});
    EXPECT_TRUE(Phone().record.links.empty()) << "not in a tab of its own";
}

TEST_F(ServicesTest, RemindersWaitForThePermission) {
    // On API level 33 Android requires the user's consent for notifications, so none is scheduled
    // at the start. The stored list holds a word where a number belongs; that entry is logged and
    // skipped, and the start goes on.
    Play("device api=33\n setting Alarm.Pushes.PushesForCancelingOnStartPrefs '[\"seven\"]'\n wait 2");
    Play("expect log 'is no number and is skipped'\n expect device notifications 0");
    // Two requests in one frame must not leave two sets.
    Service<IAlarmNotificationService>().TryToConfirmPushNotification();
    Service<IAlarmNotificationService>().TryToConfirmPushNotification();
    Play("wait 3\n expect device notifications 5");
}

} // namespace
} // namespace wenla
