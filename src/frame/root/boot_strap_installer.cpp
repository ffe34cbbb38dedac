/*
 * Fills the container with the services that last the run. InstallBindings passes it first through
 * CommonInstaller, for scenes, popups and sound among others, then through MonetizationInstaller,
 * for ads and configuration among others, and at the end adds bindings of its own. The templates
 * go down as references, so the two static installers keep no state. No service is called here;
 * this code only says how each is to be made.
 */
#include "frame/root/boot_strap_installer.h"

#include "ads/ads_service.h"
#include "ads/app_open_event_dispatcher.h"
#include "ads/consent/consent_service.h"
#include "engine/assets/assets.h"
#include "engine/input/screen.h"
#include "engine/types/type_table.h"
#include "frame/cheats/cheat_service.h"
#include "frame/config/app_config_provider.h"
#include "frame/dailyevents/daily_events_service.h"
#include "frame/dailyevents/order_handler.h"
#include "frame/localization/package_localization.h"
#include "frame/notifications/alarm_notification_service.h"
#include "frame/popups/pop_up_service_container.h"
#include "frame/popups/popup_service.h"
#include "frame/root/application_event_service.h"
#include "frame/root/coroutine_runner.h"
#include "frame/root/engine_main_thread_dispatcher.h"
#include "frame/root/global_coroutine_player.h"
#include "frame/root/signal_service.h"
#include "frame/scenes/scene_serivce.h"
#include "frame/sound/music_service.h"
#include "frame/sound/sound_service.h"
#include "frame/stores/more_games_service.h"
#include "frame/stores/rate_service.h"
#include "frame/webbridge/external_cmds_service.h"
#include "shell/util/screen_resolution_events.h"
#include "story/rewards/achievements_config.h"
#include "story/rewards/sticker_service.h"

namespace wenla {

// All four are required because InstallBindings dereferences each of them without a check.
void BootStrapInstaller::Describe(TypeTable<BootStrapInstaller>& type) {
    type.Required("adsService", &BootStrapInstaller::adsService)
        .Required("cheatService", &BootStrapInstaller::cheatService)
        .Required("sceneService", &BootStrapInstaller::sceneService)
        .Required("soundService", &BootStrapInstaller::soundService);
}

void BootStrapInstaller::InstallBindings(Container& container) {
    // Bound as the existing object, so whoever asks for the installer gets this one, with its
    // templates.
    container.Bind<BootStrapInstaller>().FromInstance(*this);
    // No popup container is passed, so CommonInstaller falls back on the default one.
    CommonInstaller::Install(container, *sceneService, *soundService);
    MonetizationInstaller::Install(container, *adsService, *cheatService);
    container.Bind<DailyEventsService, IDailyEventsService>().OnlyByContracts();
    container.Bind<OrderHandler, IOrderHandler>().AtStart();
    container.Bind<AlarmNotificationServiceVexa, IAlarmNotificationService>().AtStart();
    container.Bind<AchievementsConfig>();
    container.Bind<StickerService>();
    container.Bind<ScreenResolutionEvents>().AtStart();
}

void CommonInstaller::Install(Container& container, const SceneSerivce& sceneService,
                              const SoundService& soundsService,
                              Ref<PopUpServiceContainer> popupServiceContainer) {
    // The choice is made once, while installing. A screen that is upright now gives
    // "Popups/DefaultPortraitPopupsContainer", and turning the device later does not change the
    // bound template. The result is dereferenced below, so the chosen address must hold an asset.
    if (!popupServiceContainer) {
        popupServiceContainer = Assets::Load<PopUpServiceContainer>(DefaultPopupsContainerResourcePath());
    }
    container.Bind<PackageLocalization, ILocalizationService>();
    container.Bind<EngineCoroutineRunner, ICoroutineRunner>().AtStart();
    container.Bind<PopUpServiceContainer, IPopupServiceContainer>().FromTemplate(*popupServiceContainer);
    container.Bind<PopupService, IPopupService>();
    // Its OnWake subscribes to the world's scene loads, so it has to exist from the start to hear
    // those that come before anyone asks for it.
    container.Bind<SceneSerivce>().FromTemplate(sceneService).AtStart();
    container.Bind<MoreGamesService, IMoreGamesService>();
    container.Bind<RateService, IRateService>().AtStart();
    container.Bind<SoundService>().FromTemplate(soundsService).AtStart();
    container.Bind<MusicService>().AtStart();
}

// Both results are string literals, so the returned view stays valid for the whole run.
std::string_view CommonInstaller::DefaultPopupsContainerResourcePath() {
    return Screen::IsPortrait() ? "Popups/DefaultPortraitPopupsContainer"
                                : "Popups/DefaultLandscapePopupsContainer";
}

void MonetizationInstaller::Install(Container& container, const AdsService& adsService,
                                    const CheatService& cheatService) {
    container.Bind<AppConfigProvider, IAppConfigProvider>().AtStart();
    container.Bind<AdsService, IAdsService, IAdsDebugInfo>().FromTemplate(adsService).AtStart();
    container.Bind<ConsentService, IConsentService, IConsentServiceDebug>();
    container.Bind<CheatService>().FromTemplate(cheatService).AtStart();
    container.Bind<AppOpenEventDispatcher, IAppOpenEventDispatcher>();
    // Listeners use its static event and need no instance, so nothing but AtStart makes sure that
    // a component exists to raise it.
    container.Bind<ApplicationEventService>().AtStart();
    container.Bind<GlobalCoroutinePlayer>();
    container.Bind<EngineMainThreadDispatcher, IMainThreadExecutor>();
    container.Bind<ExternalCmdsService, IExternalCmdsService>();
    container.Bind<SignalService, ISignalService>().AtStart();
}

} // namespace wenla
