/*
 * Hands the shell's component and behaviour types to the type registry, grouped roughly by area,
 * and then lets the shell's content types register themselves in the same registry. One call to
 * `RegisterShellTypes` therefore covers both. Types are passed as template arguments, so a
 * misspelt or undeclared name stops the build, while a type left out of the lists still compiles
 * and is simply not registered here. A new type needs its header above and a place in one of the
 * calls.
 */
#include "shell/shell_types.h"

#include "engine/types/type_registry.h"
#include "engine/types/type_table.h"
#include "shell/boot/boot_curtain.h"
#include "shell/boot/check_day_before_last_played.h"
#include "shell/boot/drawing_tool.h"
#include "shell/boot/logo_animation.h"
#include "shell/boot/main_menu.h"
#include "shell/boot/menu_doll.h"
#include "shell/boot/meta_stuff.h"
#include "shell/boot/prefab_spawner.h"
#include "shell/boot/preloader.h"
#include "shell/boot/scene_loader.h"
#include "shell/coins/gold_counter_panel.h"
#include "shell/coins/gold_gainer.h"
#include "shell/coins/panel_shop.h"
#include "shell/coins/text_gold_counter.h"
#include "shell/content/content_types.h"
#include "shell/dev/authoring/arabic_fixer.h"
#include "shell/dev/authoring/auto_fill_prefabs_group_with_table.h"
#include "shell/dev/authoring/item_authoring.h"
#include "shell/dev/debug_choose_chapter_panel.h"
#include "shell/dev/debug_module_object.h"
#include "shell/dev/debug_modules_cheat_panel.h"
#include "shell/dev/load_test_scenes.h"
#include "shell/dev/simple_fps_meter.h"
#include "shell/fx/animation_call_back_handler.h"
#include "shell/fx/fire_flies.h"
#include "shell/fx/heart_animation.h"
#include "shell/fx/lissaju_mover.h"
#include "shell/fx/pulse_by_sin.h"
#include "shell/fx/set_animation_trigger_handler.h"
#include "shell/fx/state_behaviours.h"
#include "shell/fx/toast_message.h"
#include "shell/input/drag_button.h"
#include "shell/input/touch_screen.h"
#include "shell/pictures/cash_image_doll.h"
#include "shell/pictures/gallery_screenshot.h"
#include "shell/pictures/picture_tools.h"
#include "shell/pictures/screen_popup_localize.h"
#include "shell/pictures/screenshot_button.h"
#include "shell/rate/dialog_rate_game.h"
#include "shell/save/unkept_save_notice.h"
#include "shell/sound/brisa_smile_sound_box.h"
#include "shell/sound/competition_sound_box.h"
#include "shell/sound/sound_behaviours.h"
#include "shell/sound/sound_manager.h"
#include "shell/transitions/loading_screen.h"
#include "shell/transitions/sky_back.h"
#include "shell/util/copy_transform.h"
#include "shell/util/fill_screen.h"
#include "shell/util/markers.h"
#include "shell/util/screen_resolution_events.h"
#include "shell/util/sprite_switches.h"
#include "shell/util/string_drop_list.h"
#include "shell/windows/settings_panel.h"
#include "shell/windows/window_dimmer.h"
#include "shell/windows/world_window.h"
#include "shell/windows/yes_no_pop_up.h"

namespace wenla {

void RegisterShellTypes(TypeRegistry& types) {
    types.Add<SceneLoader, Preloader, LogoAnimation, DrawingTool, MetaStuff, PrefabSpawner>();
    // `UnkeptSaveNotice` has a required `window` that refers to a `PopupPanel`, which is
    // registered with the windows below; content that sets up the notice relies on both types.
    types.Add<MainMenu, MenuDoll, CheckDayBeforeLastPlayed, BootCurtain, UnkeptSaveNotice>();
    // `LoadingBackGround` has no header of its own name above, and neither do several types below.
    // One of the included headers brings each of them in, so an include whose name matches no type
    // in these lists may still be needed.
    types.Add<LoadingScreen, LoadingBackGround, SkyBack, FillScreen>();
    types.Add<TextGoldCounter, GoldCounterPanel, GoldGainer, PanelShop>();
    types.Add<WindowsManager, WindowDimmer, PopupPanel, YesNoPopUp, WorldWindow, SettingsPanel>();
    // `BrisaSmileSoundBox` names `SoundBox` as its base in its description, so the two belong
    // together here.
    types.Add<SoundManager, SoundBox, BrisaSmileSoundBox, CompetitionSoundBox>();
    types.Add<AnimationSound, AnimationSoundsHelper, BtnSound, ButtonClicker, MusicStarter, SoundCall,
              SoundParticle>();
    types.Add<TouchScreen, DragButton>();
    // The debugging types are registered without any build condition, just like the rest, and so
    // are the authoring types near the end.
    types.Add<DebugModuleObject, StoryDebugCheck, DebugModulesCheatPanel, DebugChooseChapterPanel>();
    types.Add<LoadTestScenes, SimpleFpsMeter>();
    types.Add<PulseBySin, FireFlies, FireFliesUI, HeartAnimation, LissajuMover, ToastMessage>();
    types.Add<AnimationCallBackHandler, AnimationCallBackBehavior, DisableAnimatorBehaviour,
              HideObjectAnimationBehavior, SetAnimationTriggerHandler>();
    types.Add<ScreenResolutionEvents, CopyTransform, SpriteSwitchButton, SpriteSwitchToggle, CutSceneList>();
    types.Add<ButtonClickSoundIniter, College, ControllersDebugInitter, DisableAnimatiionBihavior,
              FireBaseVersionChecker, MenuLoader, GlassAnimationBehavior, Line, PieceDestroyAnimation>();
    types.Add<CashImageDoll, CameraCutterImage>();
    types.Add<GalleryScreenshot, ScreenshotButton, ScreenPopupLocalize, TextureScaler, ScreenshotsMaker,
              DialogRateGame>();
    types.Add<ArabicFixer, AutoFillPrefabsGroupWithTable, DressUpItemsCreator,
              AutoPlacer_Icon_EquipableItems>();
    // These types have their own list, declared in shell/content/content_types.h; a new content
    // type belongs there and not in the calls above.
    RegisterShellContentTypes(types);
}

} // namespace wenla
