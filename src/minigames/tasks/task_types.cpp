/*
 * Hands the task component types to the type registry, grouped roughly by family. It does nothing
 * else: what a type exposes is described by the type itself, as the spa components do in their
 * static `Describe`. The list is written by hand, and each type appears in it once.
 */
#include "minigames/tasks/task_types.h"

#include "engine/types/type_registry.h"
#include "engine/types/type_table.h"
#include "minigames/tasks/barber/dish_paint.h"
#include "minigames/tasks/barber/dryer_timer.h"
#include "minigames/tasks/contact/auto_complete_task_cure.h"
#include "minigames/tasks/contact/auto_move_by_points_task.h"
#include "minigames/tasks/contact/hide_reveal_item_task.h"
#include "minigames/tasks/contact/nail_task.h"
#include "minigames/tasks/drag/cream_drag_task.h"
#include "minigames/tasks/drag/drag_hands.h"
#include "minigames/tasks/drag/dragging_zone_task.h"
#include "minigames/tasks/drag/excerpt_zone.h"
#include "minigames/tasks/drag/massage_task.h"
#include "minigames/tasks/drag/spreading_task.h"
#include "minigames/tasks/items/gems_to_decoration.h"
#include "minigames/tasks/items/item_fill_task.h"
#include "minigames/tasks/items/items_handle_task.h"
#include "minigames/tasks/laser/laser.h"
#include "minigames/tasks/laser/laser_stick.h"
#include "minigames/tasks/make_up/make_up.h"
#include "minigames/tasks/placement/stone_task.h"
#include "minigames/tasks/points/acne.h"
#include "minigames/tasks/points/brow_cut.h"
#include "minigames/tasks/points/cream_smear.h"
#include "minigames/tasks/points/cure_many_little_points.h"
#include "minigames/tasks/points/cure_on_click.h"
#include "minigames/tasks/points/fan_hair.h"
#include "minigames/tasks/props/monster.h"
#include "minigames/tasks/props/move_bone_in_obj.h"
#include "minigames/tasks/props/salon_test_object.h"
#include "minigames/tasks/props/small_props.h"
#include "minigames/tasks/props/tube.h"
#include "minigames/tasks/props/working_tools.h"
#include "minigames/tasks/recipe/recipe_mask_panel.h"
#include "minigames/tasks/selection/activate_custom_obj_on_select.h"
#include "minigames/tasks/selection/selection_connected_sprite.h"
#include "minigames/tasks/sewing/current_force_text.h"
#include "minigames/tasks/sewing/dress_up_item_equipper.h"
#include "minigames/tasks/sewing/measuring_tape.h"
#include "minigames/tasks/sewing/sewing_machine.h"
#include "minigames/tasks/spa/decanter_panel.h"
#include "minigames/tasks/spa/flower_fly.h"
#include "minigames/tasks/spa/smell_helper.h"
#include "minigames/tasks/spa/tattoo.h"
#include "minigames/tasks/spa/towel_spa.h"
#include "minigames/tasks/zones/cut_parts.h"
#include "minigames/tasks/zones/pass_zone.h"
#include "minigames/tasks/zones/pass_zone_interractable.h"

namespace wenla {

// Nothing here finds types by itself, so a new one needs both its header among the includes and
// its name in one of these lists.
void RegisterTaskTypes(TypeRegistry& types) {
    // `WipingWithNapkin` has no header named after it among the includes; several types below are
    // in the same position, so search for the class and not for a file name.
    types.Add<NailTask, HideRevealItemTask, WipingWithNapkin, AutoCompleteTaskCure, AutoMoveByPointsTask>();
    types.Add<DraggingZoneTask, CreamDragTask, MultiZoneCreamDragTask, MessageOilTask, MassageTask,
              ExcerptZone, DragHands>();
    types.Add<ItemsHandleTask, ItemHandleCreamTask, ItemRemovalTask, ItemFillTask, GemsToDecoration,
              BraceletStoneParticlesActivator>();
    types.Add<StoneTask, BankTask, LenseTask, SoapCure>();
    types.Add<CureManyLittlePoints, LittleCurePoint, CureOnClick, GougeTask, Acne, BrowCut, CreamSmear,
              CreamSmearHelper, FanHair>();
    types.Add<PassZone, DirectedPassZone, PassZoneWithNet, PassZoneInterractable, Napkin, CutParts>();
    // `SewingMachine` is listed beside `CurrentForceText`, whose header lies in the same folder.
    types.Add<MeasuringTape, SewingMachine, CurrentForceText, DressUpItemEquipper>();
    types.Add<MakeUp, SetMakeUpPussZone, GirlLips>();
    types.Add<Monster, MonstersController, Tube, ShowerTool, AnimatedContactControlledItem, GelControlledItem,
              Brush>();
    types.Add<WireDrag, BombAnimationHandler, ParticleAnimationHelper, StoneAnimationHelper>();
    // Two separate types, although their names differ only in the final digit; neither entry
    // stands for the other.
    types.Add<RecipeMaskPanel, RecipeMaskPanel1>();
    // `TowelSpa` works through a reference to a `FlowerFly` and listens to its events, yet each is
    // a component of its own and needs its own entry. `ActivateCustomObjOnSelect` is listed here
    // too, though its header lies in the selection folder.
    types.Add<DecanterPanel, FlowerFly, TowelSpa, SmellHelper, Tattoo, ActivateCustomObjOnSelect>();
    // A mixed group, with headers from the barber, selection and props folders.
    types.Add<DishPaint, DryerTimer, SelectionConnectedSprite, SalonTestObject>();
    types.Add<Laser, LaserOptic, LaserStick>();
    // Its header lies in the props folder, like that of `Monster` above.
    types.Add<MoveBoneInObj>();
}

} // namespace wenla
