/*
 * Adds the map's own behaviour to the general scroller: it stores each point set through
 * SetNowPoint in a static of RoadMapManager, fits the camera to the map's width, and turns taps
 * into tower clicks or car beeps. At the start the stored point and the camera size are set first,
 * because the base class's OnStart computes the borders and places the camera from them.
 */
#include "story/map/scroll/road_map_scroll.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/types/type_table.h"
#include "shell/util/screen_resolution_events.h"
#include "story/map/road_map_manager.h"
#include "story/map/towers/tower.h"
#include "story/map/towers/tower_mark.h"
#include "story/map/traffic/car.h"

namespace wenla {

namespace {

// A tower can be hit by its mark or by its own collider; for anything else the result is empty.
Ref<Tower> TowerOf(const Collider& hit) {
    const Ref<TowerMark> mark = hit.Get<TowerMark>();
    return mark ? mark->myTower : hit.Get<Tower>();
}

} // namespace

void RoadMapScroll::Describe(TypeTable<RoadMapScroll>& type) {
    type.Base<ScrollBackGround>()
        .Required("bordersCollider", &RoadMapScroll::bordersCollider)
        .Inject(&RoadMapScroll::screenResolutionEvents_);
}

void RoadMapScroll::OnStart() {
    SetNowPoint(RoadMapManager::LastNormalizedPosition);
    FitWidth();
    screenResolutionEvents_->OnResolutionChanged.Add(*this, &RoadMapScroll::UpdateCameraSize);
    ScrollBackGround::OnStart();
}

void RoadMapScroll::SetNowPoint(float point) {
    ScrollBackGround::SetNowPoint(point);
    RoadMapManager::LastNormalizedPosition = point;
}

void RoadMapScroll::FitWidth() const {
    // A map 10 wide at an aspect of 0.5 gives a half height of 10 / 0.5 / 2 = 10.
    cam_->SetHalfViewHeight(bordersCollider->Bounds().Width() / cam_->Aspect() / 2);
}

void RoadMapScroll::UpdateCameraSize() {
    FitWidth();
    // Measured against the old borders, before UpdateBorders replaces them, so the view keeps its
    // share of the way.
    SetNowPoint(GetNormalizedPosition(cameraTransform->Position()));
    UpdateBorders();
    UpdateCameraPosition();
}

void RoadMapScroll::HandleOnTapEvent(Vec2 screenPosition) {
    Log::Info("Tap on Tower?");
    const Vec2 point = cam_->ScreenToWorld(screenPosition);
    const std::vector<Ref<Collider>> hits = Physics::AtPoint(point);
    if (hits.empty()) {
        RoadMapManager::inst->DeselectAllTowers();
        return;
    }
    // The first tower hit takes the tap, and cars beneath it stay silent.
    for (const Ref<Collider>& hit : hits) {
        if (const Ref<Tower> tower = TowerOf(*hit)) {
            tower->Click();
            return;
        }
    }
    for (const Ref<Collider>& hit : Physics::AtPoint(point, Layer::Named("Car"))) {
        if (const Ref<Car> car = hit->Get<Car>()) {
            car->PlayBeep();
        }
    }
}

} // namespace wenla
