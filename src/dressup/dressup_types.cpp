/*
 * Enters the dress-up types into the registry that it is given, group by group, and then passes
 * the same registry on for the show types. It keeps no state of its own.
 */
#include "dressup/dressup_types.h"

#include "dressup/camera_manager.h"
#include "dressup/choices/doll_make_up_eye_tracker.h"
#include "dressup/choices/selectable_item.h"
#include "dressup/choices/selection_group_item.h"
#include "dressup/choices/story_mod_corresponding_group.h"
#include "dressup/choices/story_mod_selector.h"
#include "dressup/doll/check_item_complect.h"
#include "dressup/doll/doll.h"
#include "dressup/panels/background_selector.h"
#include "dressup/panels/color_panel.h"
#include "dressup/panels/converter_items_to_image.h"
#include "dressup/panels/locking.h"
#include "dressup/panels/panel_purchase_item.h"
#include "dressup/panels/panel_un_equip.h"
#include "dressup/panels/room_notices.h"
#include "dressup/quests/panel_style_show.h"
#include "dressup/quests/quest_data.h"
#include "dressup/quests/quest_system_ui_controller.h"
#include "dressup/quests/style_button.h"
#include "dressup/quests/style_tracking_panel.h"
#include "dressup/rig/bone_get_transform.h"
#include "dressup/rig/doll_bones.h"
#include "dressup/rig/doll_mood.h"
#include "dressup/rig/lipsync.h"
#include "dressup/rig/shift_riging.h"
#include "dressup/rig/tracking_point.h"
#include "dressup/room/back_to_city_button.h"
#include "dressup/room/button_group.h"
#include "dressup/room/button_show_hide_window.h"
#include "dressup/room/buttons_groups_manager.h"
#include "dressup/room/buttons_undo_redo.h"
#include "dressup/room/buttons_wardrobe_manager.h"
#include "dressup/room/game_dress_up.h"
#include "dressup/room/group_icon_getter.h"
#include "dressup/room/item_button.h"
#include "dressup/room/shop_dress_up_controller.h"
#include "dressup/room/side_panel_size_tracker.h"
#include "dressup/show/show_types.h"
#include "dressup/wardrobe/colorized_sprite.h"
#include "dressup/wardrobe/equippable_item.h"
#include "dressup/wardrobe/equippable_item_group.h"
#include "dressup/wardrobe/equippable_item_group_list.h"
#include "dressup/wardrobe/hidden.h"
#include "engine/types/type_registry.h"
#include "engine/types/type_table.h"

namespace wenla {

using StoryDoll::DollMakeUpEyeTracker;
using StoryDoll::SelectableItem;
using StoryDoll::SelectionGroupItem;
using StoryDoll::StoryModCorrespondingGroup;
using StoryDoll::StoryModSelector;

// A new type of this module is added to one of these groups, with its header included above.
void RegisterDressUpTypes(TypeRegistry& types) {
    types.Add<CameraManager>();
    // The wardrobe and the doll.
    types
        .Add<EquippableItem, EquippableItemGroup, EquippableItemGroupList, ColorizedSprite, Hidden, Hiding>();
    // Having a Describe does not by itself put a type in this list. `DollData` and
    // `EquippableItemData` have one too, but they are saved records that go through FromJson and
    // ToJson, and `StageCorrespondingItems` is a plain value held inside `Doll`.
    types.Add<Doll, CheckItemComplect>();
    // `DollFace` and `OnLips` have no header named after them and come in with the others. Before
    // an include is dropped, check what else it declares, not just whether its own name is used
    // here.
    types.Add<DollBones, DollFace, DollMood, TrackingPoint, ShiftRiging, Lipsync, OnLips, BoneGetTransform>();
    // The salons' choices.
    types.Add<StoryModSelector, SelectableItem, SelectionGroupItem, StoryModCorrespondingGroup,
              DollMakeUpEyeTracker>();
    // Quests.
    types.Add<QuestData, QuestSystem, QuestSystemUIController>();
    // `StylePanelSelf` and `StyleTrackMarker` likewise come from headers with other names.
    types.Add<StylePanelSelf, PanelStyleShow, StyleTrackMarker, StyleTrackingPanel, StyleButton>();
    // The room.
    types.Add<GameDressUp, GroupIconGetter, ButtonsGroupsManager, ButtonGroup, ButtonsWardrobeManager>();
    types.Add<WardrobeItemButton, ShopingItemButton, ButtonsUndoRedo, BackToCityButton,
              ButtonShowHideWindow>();
    types.Add<SidePanelSizeTracker, SidePanelTrackerHelper, ShopDressUpController>();
    // `ButtonBG`, `PanelUnderWearVisible` and `PanelGoToModelShow` have no include of their own
    // name either, and `room_notices.h` matches no type in the list by name.
    types.Add<PanelUnEquip, ColorPanel, BackgroundSelector, ButtonBG, PanelUnderWearVisible,
              PanelGoToModelShow>();
    types.Add<ConverterItemsToImage, Locking, PanelPurchaseItem>();
    // The show types keep their own list, reached from here, so a caller of this function need not
    // register them again.
    RegisterShowTypes(types);
}

} // namespace wenla
