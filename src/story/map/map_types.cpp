/*
 * Adds component classes to the registry it is given, in one chain of calls grouped by area. It
 * creates no component and keeps no state of its own.
 */
#include "story/map/map_types.h"

#include "engine/types/type_registry.h"
#include "story/finale/final_screen.h"
#include "story/finale/final_screen_ovia.h"
#include "story/finale/finish_window.h"
#include "story/map/cloud.h"
#include "story/map/road_map_manager.h"
#include "story/map/scroll/road_map_scroll.h"
#include "story/map/scroll/scroll_back_ground_with_land_scape_support.h"
#include "story/map/towers/reward_tower_road_builder.h"
#include "story/map/towers/show_towers.h"
#include "story/map/towers/story_towers.h"
#include "story/map/towers/tower_mark.h"
#include "story/map/traffic/car.h"
#include "story/map/traffic/road_map_traffic.h"
#include "story/map/traffic/way_point.h"
#include "story/map/travel_btn.h"

namespace wenla {

// ScrollBackGround is added as well as RoadMapScroll, which derives from it. FinaleScreen has no
// entry: its ShowLastDialog is pure virtual, so it cannot exist as an object by itself.
void RegisterMapTypes(TypeRegistry& types) {
    types.Add<RoadMapManager, Cloud, TravelBtn, OptionalTravelBtn>()
        .Add<ScrollBackGround, RoadMapScroll, ScrollBackGroundWithLandScapeSupport>()
        .Add<Tower, SceneMoveTower, CafeTower, GiftStoreTower, CollegeTower, ModelShowTower, RewardTower>()
        .Add<TowerMark, RewardTowerMark, RewardTowerRoadBuilder>()
        .Add<RoadMapTraffic, Car, WayPoint>()
        .Add<FinalScreen, FinalScreenOvia, LastCutScenePanel, FinishWindow>();
}

} // namespace wenla
