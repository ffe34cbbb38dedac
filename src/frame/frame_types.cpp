/*
 * Enters the frame's types in the registry that it is given, so that content can name them. It
 * keeps nothing itself. A new type needs both its header above and a place in one of the lists
 * below.
 */
#include "frame/frame_types.h"

#include "engine/types/type_registry.h"
#include "engine/types/type_table.h"
#include "frame/cheats/base_cheat_panel.h"
#include "frame/cheats/cheat_buttons.h"
#include "frame/cheats/cheat_gestures.h"
#include "frame/cheats/cheat_service.h"
#include "frame/cheats/cheat_tool_list.h"
#include "frame/cheats/panels/ads_cheat_panel.h"
#include "frame/cheats/panels/choice_panels.h"
#include "frame/cheats/panels/service_panels.h"
#include "frame/cheats/panels/text_panels.h"
#include "frame/coins/coin.h"
#include "frame/coins/coins_stream.h"
#include "frame/coins/general_coins_stream.h"
#include "frame/localization/language_controls.h"
#include "frame/popups/base_popup.h"
#include "frame/popups/pop_up_service_container.h"
#include "frame/popups/popup_buttons.h"
#include "frame/root/boot_strap_installer.h"
#include "frame/scenes/load_screen.h"
#include "frame/scenes/scene_serivce.h"
#include "frame/scenes/ui_button_load_scene.h"
#include "frame/sound/button_sound_control.h"
#include "frame/sound/music_service.h"
#include "frame/sound/sound_service.h"
#include "frame/sound/sound_source.h"
#include "frame/stores/store_buttons.h"
#include "frame/widgets/platform_element.h"
#include "frame/widgets/progress_bar.h"
#include "frame/widgets/screen_followers.h"
#include "frame/widgets/tweened_widgets.h"

namespace wenla {

namespace {
namespace GameCoins = Zuno_common::Vexa::Mechanics::Coin;
namespace TwinCoins = Zuno_common::General::Mechanics::Coin;
} // namespace

// Having a `Describe` does not put a type here: `DailyEventsService` has one and is in none of
// these lists.
void RegisterFrameTypes(TypeRegistry& types) {
    // Two pairs of classes share the names `Coin` and `CoinsStream` and differ only by namespace.
    // The short aliases above keep them apart, and being in an unnamed namespace they stay private
    // to this file.
    types.Add<GameCoins::Coin, GameCoins::CoinsStream, TwinCoins::Coin, TwinCoins::CoinsStream>();
    types.Add<BootStrapInstaller, SceneSerivce, LoadScreen, UiButtonLoadScene, RateButton, ButtonMoreGames>();
    types.Add<PopUpServiceContainer, BasePopup, BasePopupCloseButton, PopupCloseButton, PopupOpenButton>();
    types.Add<SoundService, SoundSource, ButtonSoundControl, MusicPlayer>();
    // `BaseButtonSetLanguage` is listed besides its subclass because it is a concrete component
    // whose operations content can call. `LocalizaedObject` is absent: it is no component, just an
    // entry in the list that a `LocalizationIndicator` holds.
    types.Add<BaseButtonSetLanguage, ButtonSetLanguage, LocalizationIndicator, ButtonWithInterface>();
    // The cheat types, from here to the consent panel, are added with no condition around them, so
    // each build that compiles this function registers them.
    types.Add<CheatService, CheatToolList, BaseCheatPanel, CheatBtnForTrustedDevice, KonamiCodeCatcher>();
    types.Add<BtnCheatTool, PopupPanelBtn, ScenePanelBtn, LangCheatButton, AdsBtn, CheatDaysBtn>();
    types.Add<GeneralCheatPanel, LogCheatPanel, WindowsManagerColorCheatPanel, AdsCheatPanel>();
    types.Add<LangCheatPanel, ScenesCheatPanel, PopupsCheatPanel>();
    types.Add<AchievementCheatPanel, NotificationsCheatPanel, DailyEventsPanel, ConsentCheatPanel>();
    types.Add<PulsingItem, RotatingItem, TweenButton, ProgressBar>();
    types.Add<WorldSpriteFullScreen, WorldCameraAnchor, PlatformElement>();
}

} // namespace wenla
