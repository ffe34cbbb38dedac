/*
 * Exercises the road map in the running game: its towers, scrolling, travel, finale and traffic,
 * and the ways out of the reward room. Play runs scripted input, waits and expectations, while
 * direct calls on the map manager start moves that are then watched over time. Several checks fall
 * just before or after the moment at which a move ends, so the waits in the scripts belong to what
 * is tested.
 */
#include "engine/assets/assets.h"
#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "story/cutscenes/cut_scene_manager.h"
#include "story/engine/location.h"
#include "story/engine/story_mod_controller.h"
#include "story/finale/final_screen_ovia.h"
#include "story/map/road_map_manager.h"
#include "story/map/scroll/road_map_scroll.h"
#include "story/map/towers/tower.h"
#include "story/map/traffic/car.h"
#include "story/map/traffic/road_map_traffic.h"
#include "story/rewards/achievement_data_base.h"
#include "story/rewards/room/reward_room.h"
#include "story/steps/story_action.h"
#include "support/game_test.h"

namespace wenla {
namespace {

/// The real map, in story mode but with no step that leads her anywhere.
class RoadMapTest : public GameTest {
protected:
    RoadMapTest() {
        Play("load RoadMap");
        StoryModController::Instance->inStory = true;
        StoryModController::Instance->CurrentAction()->forcingLocation = nullptr;
    }

    static RoadMapManager& Map() { return *RoadMapManager::inst; }
    Tower& TowerNamed(const std::string& name) { return *Find("Towers/" + name).Get<Tower>(); }
    // Unlocks the location that the tower refers to, not the tower itself, so the change reaches
    // whatever else refers to that location.
    Ref<Location> Open(const std::string& name) {
        const Ref<Location> location = TowerNamed(name).correspondingLocation;
        location->locked = false;
        return location;
    }
};

TEST_F(RoadMapTest, SharedLocationsGoByLevel) {
    // Towers are numbered from one and levels from zero, so progress 1 leads to show_2.
    StoryModController::Instance->CurrentProgressData.modelShowProgress = 1;
    EXPECT_EQ(Map().GetTower(Open("show"))->Name(), "show_2");
    EXPECT_FALSE(TowerNamed("show_3").IsOpen());

    Map().InitAllTowers(1);
    // Id 2 gives prize_3 by the same rule, while ids outside the row end at its last and first
    // towers: 1000 at prize_8, -1 at prize_1.
    for (const auto& [achievement, tower] : {std::pair{2, "prize_3"}, {1000, "prize_8"}, {-1, "prize_1"}}) {
        AchievementDataBase::Instance().SetCurrentAchievementID(achievement);
        EXPECT_EQ(Map().GetTower(Map().rewardRoomLocation)->Name(), tower);
    }
}

TEST_F(RoadMapTest, AForcedEntryBringsItsTowerWithinReach) {
    // Near enough to count as centred, yet above the screen; and the last drag ended over a button.
    Play("down 0.5,0.5\nmove Safe/Home\nup");
    // These two make sure that the awkward start is really there: the scroll still counts as
    // moving and the tower as centred, so a forced entry that relied on either could leave the
    // tower off the screen.
    ASSERT_TRUE(Map().mapRoadMapScroll->moving);
    ASSERT_TRUE(Map().mapRoadMapScroll->Centered(TowerNamed("ear").Position()));
    Map().ForceEnterTower(Open("ear"));
    Play("wait 1.1\ntap Interface/Enter\nuntil scene SalonEar within 10");
    EXPECT_EQ(StoryModController::Instance->lastLocation->Name(), "ear");
}

TEST_F(RoadMapTest, TheSweepToAnotherSetTakesLongerFromFartherUp) {
    // The time is half a second plus five for the whole height: from 0.4 that is 0.5 + 5 * 0.4 =
    // 2.5 seconds. The callback must still be silent a tenth before that and have run a tenth
    // after.
    for (const auto& [start, seconds] : {std::pair{1.f, 5.5}, {0.4f, 2.5}, {0.f, 0.5}}) {
        Map().mapRoadMapScroll->SetNormalizedPosition(start);
        bool done = false;
        Map().UpdateTowerSet(1, [&done] { done = true; });
        Play(Format("wait {}", seconds - 0.1));
        EXPECT_FALSE(done) << start;
        Play("wait 0.2");
        ASSERT_TRUE(done) << start;
    }
    Play("expect visible prize_1/Building\nexpect visible home/Building");
}

TEST_F(RoadMapTest, AJourneyToNoTowerStillEnds) {
    bool arrived = false;
    Map().TravelTo(StoryModController::Instance->MapLocation, [&arrived] { arrived = true; });
    // No time is run after the call, so the callback has to come from within it.
    EXPECT_TRUE(arrived);
}

TEST_F(RoadMapTest, TheCafeStaysShutWhenNoStepWaitsThere) {
    Map().TravelTo(Open("cafe"), {});
    Play("wait 1.1\ntap Towers/cafe\ntap Towers/cafe");
    // Raised by hand, for this test plays no cut scene; an entry that waits for one to end would
    // now go ahead, and the three seconds give it time.
    CutSceneManager::OnCutSceneFinished.Raise();
    Play("wait 3\nexpect scene RoadMap");
}

TEST_F(RoadMapTest, TheFinaleCanBeShownAgainAfterClosing) {
    Map().PlayFinishAnimation();
    Play("wait 2\nexpect not visible Safe/Home");
    Map().lastCutScenePanel->CloseWindow();
    Play("wait 1\nexpect visible Safe/Home");
    Map().PlayFinishAnimation();
    const SceneObject& picture = Map().lastCutScenePanel->cutSceneInWorld->Owner();
    // No time has been run since the call, so the scale must be set back at once and not by an
    // animation.
    EXPECT_EQ(picture.LocalScale(), Vec2::All(1));
    // Shown again while it is still shrinking away.
    Map().lastCutScenePanel->CloseWindow();
    Play("wait 0.1");
    Map().PlayFinishAnimation();
    // A shrinking that was not stopped would have this second to go on and spoil the picture.
    Play("wait 1");
    EXPECT_EQ(picture.LocalScale(), Vec2::All(1));
    EXPECT_TRUE(picture.IsActiveInWorld());
    Play("tap @FinalScreenOvia.Finish until visible Safe/Home within 10");
}

TEST_F(RoadMapTest, TheViewFitsTheCityAndIsRemembered) {
    Map().mapRoadMapScroll->SetNormalizedPosition(0.5f);
    Play("resize 1536x2048\nwait 1");
    EXPECT_NEAR(Map().cam->View().Width(), 10.8f, 0.01f);
    Play("load RoadMap");
    EXPECT_NEAR(Map().mapRoadMapScroll->NowPoint(), 0.5f, 0.001f);
}

TEST_F(RoadMapTest, ACutScenesCameraIsNotTakenForTheMaps) {
    // A cut scene about to begin shows its camera before the map has loaded.
    CutSceneManager::Instance->cutSceneCamera->Owner().SetActive(true);
    Play("load RoadMap");
    EXPECT_EQ(Map().mapRoadMapScroll->cameraTransform.Get(), &Find("/Camera"));
}

TEST_F(RoadMapTest, CarsThatLeaveAreReplaced) {
    const RoadMapTraffic& lane = The<RoadMapTraffic>();
    // A copy, so it still holds the car that leaves after the lane's own list has changed. A
    // reference to a destroyed object tests as false.
    const std::vector<Ref<Car>> before = lane.cars;
    before.back()->speed = 1000;
    Play("wait 1");
    EXPECT_FALSE(before.back());
    EXPECT_EQ(lane.cars.size(), before.size());
}

TEST_F(RoadMapTest, ACarFacesTheWayItGoes) {
    Car& car = The<Car>();
    const std::pair<Vec2, Ref<SceneObject>> cases[] = {
        {{0, 1}, car.up},     {{0, -1}, car.down},  {{1, 0}, car.right},   {{-1, 0}, car.left},
        {{1, 1}, car.uright}, {{-1, 1}, car.uleft}, {{1, -1}, car.dright}, {{-1, -1}, car.dLeft}};
    for (const auto& [heading, drawing] : cases) {
        // The heading is added to the car's position because the method takes a point to drive to,
        // not a direction.
        car.ChooseCarSprite(car.Position() + heading);
        EXPECT_TRUE(drawing->IsActive()) << drawing->Name();
    }
}

class RewardRoomWayOutTest : public GameTest {};

TEST_F(RewardRoomWayOutTest, TheRoomShowsOnlyTheWayBackToWhereSheCameFrom) {
    struct Case {
        const char* from;
        const char* shown;
        const char* hidden;
    };
    Play("load MainMenu");
    // A place that is neither way out leads to the first, the city.
    for (const Case room : {Case{"home", "WayOut/Home", "WayOut/City"},
                            {"map", "WayOut/City", "WayOut/Home"},
                            {"spa", "WayOut/City", "WayOut/Home"}}) {
        SCOPED_TRACE(room.from);
        RewardRoom::exitLocation = Assets::Load<Location>(Format("story/locations#{}", room.from));
        Play("load RewardRoom");
        Play(Format("expect visible {}\nexpect not visible {}", room.shown, room.hidden));
    }
}

} // namespace
} // namespace wenla
