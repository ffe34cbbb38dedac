/*
 * Enters the salon frame's types in a TypeRegistry through one chain of Add calls. The registry is
 * the caller's, and the function keeps no state, so its whole effect is on that object. The types
 * range from the table and its cures, through tools, tray and hints, to cameras, panels and exits.
 * Several of them, such as HintableGameItem and FakeNailPanel, have a static Describe that names
 * their fields and operations for a TypeTable.
 */
#include "minigames/frame/salon_frame_types.h"

#include "engine/types/type_registry.h"
#include "minigames/frame/camera/custom_camera_position.h"
#include "minigames/frame/camera/mini_game_camera.h"
#include "minigames/frame/client/client_hair.h"
#include "minigames/frame/client/iris_follower.h"
#include "minigames/frame/client/wenla_face.h"
#include "minigames/frame/cures/touch_task_zone_sound.h"
#include "minigames/frame/cures/wait_task_helper.h"
#include "minigames/frame/cures/wait_task_with_parts.h"
#include "minigames/frame/exits/early_exits.h"
#include "minigames/frame/exits/return_from_saloon_btn.h"
#include "minigames/frame/highlights/high_light_controller.h"
#include "minigames/frame/highlights/highlighted_zone.h"
#include "minigames/frame/highlights/moving_line_offset.h"
#include "minigames/frame/hints/hint_interrupt_zone.h"
#include "minigames/frame/hints/hint_pointers.h"
#include "minigames/frame/hints/hintable_game_item.h"
#include "minigames/frame/panels/choose_scene_object_panel.h"
#include "minigames/frame/panels/choose_selectable_item_panel.h"
#include "minigames/frame/panels/fake_nail_panel.h"
#include "minigames/frame/panels/make_up_window.h"
#include "minigames/frame/table/mini_game_progress_bar.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/table/sequence_settings.h"
#include "minigames/frame/tools/game_item_on_scroll_dedicated.h"
#include "minigames/frame/tools/game_item_on_scroll_group.h"
#include "minigames/frame/tools/game_item_variants.h"
#include "minigames/frame/tools/napkin_controlled_item.h"
#include "minigames/frame/tools/sprite_image_matcher.h"
#include "minigames/frame/tools/tool_mirroring.h"
#include "minigames/frame/tools/tool_reactions.h"
#include "minigames/frame/tray/drag_button_game_number_control.h"
#include "minigames/frame/tray/frame_scroll_items.h"
#include "minigames/frame/tray/scroll_with_arrows.h"
#include "minigames/frame/tray/stage_change_helper.h"
#include "minigames/frame/tray/tray_companions.h"

namespace wenla {

// A new component of the frame needs both a place in a group here and its header among the
// includes. One header can serve several entries: hintable_game_item.h also brings in
// HintableSceneObject and HintProvider.
void RegisterSalonFrameTypes(TypeRegistry& types) {
    // Each Add takes several types and hands on to the next, so a type joins an existing group or
    // starts another link. A derived type has its own entry beside its base, as HintableGameItem
    // has beside HintableSceneObject. ChoosePanelItemInfo is not in the chain although it has a
    // Describe: it is a plain struct that a panel holds by value, not a Component.
    types.Add<MiniGamesWithTable, MiniGameProgressBar, SequenceSettings>()
        .Add<WaitTaskCure, WaitTaskWithParts, WaitTaskHelper, CureGeneratedObject>()
        .Add<TouchTaskZoneSound, TouchTaskZoneSoundCheckCollider>()
        .Add<GameItemOnScroll, GameItemOnScrollDedicated, GameItemOnScrollDestroyOnBack>()
        .Add<GameItemOnScrollInstantiateTemplateOnBack, GameItemOnScrollReturnable, GameItemOnScrollGroup>()
        .Add<ActionPoint, DedicatedControlledItem, NapkinControlledItem, GameItemRotationPoint,
             RotationField>()
        .Add<SpriteImageMatcher, ToolSpotlight, ScaleHandler, OnEanbleDesableCustomEvent,
             ScalableOnItemTake>()
        .Add<FrameScrollItems, NextDoButton, StageChangeHelper, ScrollWithArrows, DragButtonGameNumberControl,
             UISnap>()
        .Add<HintProvider, HintableSceneObject, HintableGameItem, HintInterruptZone>()
        .Add<HintPointer, MovingHintPointer, HintPointerForGameItem, RoundHintPointer>()
        .Add<HighLightController, HighlightedZone, HighlightedCure, MovingLineOffset>()
        .Add<WenlaFace, IrisFollower, ClientHair, MiniGameCamera>()
        .Add<CustomCameraPosition_SequenceCorresponding, CustomCameraPosition_WithSequence>()
        .Add<ChooseSelectableItemPanel, ChooseSelectableItemPanelWithScrollBar, ChooseSceneObjectPanel>()
        .Add<FakeNailPanel, MakeUpWindow>()
        .Add<ReturnFromSaloonBtn, DropSalonButton, FinishButton>();
}

} // namespace wenla
