/*
 * Declares the game's layers, then passes one shared registry through the registration function of
 * the engine and of each game module in turn. A new module joins by adding its header and its call
 * to this list.
 */
#include "game/game_types.h"

#include "ads/ads_types.h"
#include "dressup/dressup_types.h"
#include "engine/engine.h"
#include "engine/scene/layer.h"
#include "engine/types/type_registry.h"
#include "frame/frame_types.h"
#include "minigames/frame/salon_frame_types.h"
#include "minigames/tasks/controllers/controller_types.h"
#include "minigames/tasks/gifts/gift_types.h"
#include "minigames/tasks/masks/mask_types.h"
#include "minigames/tasks/optics/optics_types.h"
#include "minigames/tasks/selection/selection_types.h"
#include "minigames/tasks/task_types.h"
#include "shell/shell_types.h"
#include "story/cutscenes/cut_scene_types.h"
#include "story/engine/story_engine_types.h"
#include "story/map/map_types.h"
#include "story/rewards/reward_types.h"
#include "story/tutorial/tutorial_types.h"

namespace wenla {

void RegisterAllTypes() {
    // Repeated along with the registrations whenever the function is called again, so each step
    // here has to tolerate names and types that are already known.
    Layer::Declare({"Tools", "PlayZone", "WayPoint", "Car", "Snapshot", "CutScene"});

    TypeRegistry& types = TypeRegistry::Instance();
    RegisterEngineTypes(types);
    RegisterFrameTypes(types);
    RegisterAdsTypes(types);
    RegisterShellTypes(types);
    RegisterDressUpTypes(types);
    RegisterStoryEngineTypes(types);
    RegisterCutSceneTypes(types);
    RegisterTutorialTypes(types);
    RegisterMapTypes(types);
    RegisterRewardTypes(types);
    RegisterSalonFrameTypes(types);
    RegisterControllerTypes(types);
    RegisterSelectionTypes(types);
    RegisterTaskTypes(types);
    RegisterOpticsTypes(types);
    RegisterGiftTypes(types);
    RegisterMaskTypes(types);
}

} // namespace wenla
