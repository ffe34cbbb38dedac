/*
 * Leads the player across the road map by keeping a fake button over the prize hall's button or
 * over a tower. Starting a step shows the pointer, binds the press and starts a routine that
 * places the button again every frame, since the map can move beneath it. A press is first tested
 * for whether it can take effect, and a refused one leaves the step as it was. The tower step also
 * steers the map itself, so that its target stays in view.
 */
#include "story/tutorial/tuto_part_road_map.h"

#include "engine/render/camera.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "minigames/frame/hints/hint_pointers.h"
#include "story/map/road_map_manager.h"
#include "story/map/scroll/road_map_scroll.h"
#include "story/map/towers/tower.h"
#include "story/rewards/room/button_reward_room.h"
#include "story/tutorial/tutor_brain.h"

namespace wenla {

namespace {

/// Of the screen's height, kept clear at the top and the bottom.
constexpr float kMargin = 0.15f;
constexpr float kGlideSeconds = 1;

// Both Snap routines run on this condition and end for good once it fails; showing the button
// again later does not restart them.
bool Pressable(const Ref<Button>& button) {
    return button && button->Owner().IsActiveInWorld() && button->IsEnabled();
}

} // namespace

void TutoPartMoveToRewardRoom::Describe(TypeTable<TutoPartMoveToRewardRoom>& type) {
    type.Base<TutoPart>()
        .Field("pointer", &TutoPartMoveToRewardRoom::pointer)
        .Required("rewardRoom", &TutoPartMoveToRewardRoom::rewardRoom)
        .Required("buttonForClick", &TutoPartMoveToRewardRoom::buttonForClick);
}

void TutoPartMoveToRewardRoom::DoAnimation() {
    TutoPart::DoAnimation();
    if (pointer) {
        pointer->Owner().SetActive(true);
    }
    buttonForClick->onClick.Add(*this, &TutoPartMoveToRewardRoom::Pressed);
    snapCor = StartRoutine(Snap());
}

Routine TutoPartMoveToRewardRoom::Snap() {
    while (Pressable(buttonForClick)) {
        buttonForClick->SetPosition(rewardRoom->Position());
        co_await NextFrame();
    }
}

void TutoPartMoveToRewardRoom::Pressed() {
    // A failed download keeps the step, so that she can press again.
    if (rewardRoom->ClickButton() >= 0) {
        brain().NextStep();
    }
}

void TutoPartPressOnWorldTower::Describe(TypeTable<TutoPartPressOnWorldTower>& type) {
    type.Base<TutoPart>()
        .Required("towerToPress", &TutoPartPressOnWorldTower::towerToPress)
        .Field("pointer", &TutoPartPressOnWorldTower::pointer)
        .Required("buttonForClick", &TutoPartPressOnWorldTower::buttonForClick)
        .Field("clickOnTower", &TutoPartPressOnWorldTower::clickOnTower);
}

void TutoPartPressOnWorldTower::DoAnimation() {
    TutoPart::DoAnimation();
    if (pointer) {
        pointer->Owner().SetActive(true);
    }
    if (RoadMapManager::inst) {
        RoadMapManager::inst->SelectTower(*towerToPress);
    }
    // Placed once before the routine starts, so the button does not depend on the first pass of
    // Snap.
    Place();
    buttonForClick->onClick.Add(*this, &TutoPartPressOnWorldTower::Pressed);
    snapCor = StartRoutine(Snap());
}

void TutoPartPressOnWorldTower::Place() const {
    // The main camera stands in only when there is no map manager. A manager without a camera
    // leaves the button where it is.
    const Ref<Camera> cam = RoadMapManager::inst ? RoadMapManager::inst->cam : Camera::Main();
    if (cam) {
        buttonForClick->SetPosition(cam->WorldToScreen(towerToPress->Position()));
    }
}

Routine TutoPartPressOnWorldTower::Snap() {
    while (Pressable(buttonForClick)) {
        KeepInSight();
        Place();
        co_await NextFrame();
    }
}

void TutoPartPressOnWorldTower::KeepInSight() const {
    const Ref<RoadMapManager>& map = RoadMapManager::inst;
    // A glide already under way is left alone; otherwise each frame would start it afresh.
    if (!map || !map->cam || map->mapRoadMapScroll->InAction()) {
        return;
    }
    // A tower that she cannot see she cannot press, and the tutorial's shield keeps her from dragging the
    // map: it glides to the tower, whatever moved it away.
    const Vec2 seen = map->cam->WorldToViewport(towerToPress->GetTargetPosition());
    // The margin counts for the height only. A tower at y 0.1 starts a glide because 0.1 < 0.15,
    // while one at x 0.1 and y 0.5 is left in place.
    if (seen.y < kMargin || seen.y > 1 - kMargin || seen.x < 0 || seen.x > 1) {
        map->mapRoadMapScroll->CenterOn(towerToPress->GetTargetPosition(), kGlideSeconds);
    }
}

void TutoPartPressOnWorldTower::Pressed() {
    // Returning before the handler is removed lets her press again once the map accepts clicks.
    if (clickOnTower && (!RoadMapManager::inst || !RoadMapManager::inst->CanClick())) {
        return;
    }
    // Removed before the step moves on, so a second press cannot advance the tutorial twice.
    buttonForClick->onClick.RemoveAll();
    brain().NextStep();
    if (clickOnTower) {
        towerToPress->Click();
    }
}

} // namespace wenla
