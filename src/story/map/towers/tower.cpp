/*
 * Turns taps on a building into a selection and then an entry, and keeps the building's mark in
 * step with it. The mark begins below the tower and is moved out beside it once; Mark() makes sure
 * of that on first use, so other methods can call it at any time. Click filters the taps, and
 * subclasses override OnTowerPress to say what entering means. The entry helpers set up the report
 * to the story before they load a scene.
 */
#include "story/map/towers/tower.h"

#include "dressup/show/model_show_rule.h"
#include "engine/animation/animator.h"
#include "engine/content/catalogue.h"
#include "engine/localization/localization.h"
#include "engine/scene/world.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "shell/transitions/loading_screen.h"
#include "story/engine/location.h"
#include "story/engine/story_mod_controller.h"
#include "story/map/road_map_manager.h"
#include "story/map/towers/tower_mark.h"

namespace wenla {

namespace {

constexpr std::string_view kClosedTextKey = "map_continue";
constexpr const char* kPressTrigger = "Press";

} // namespace

void Tower::Describe(TypeTable<Tower>& type) {
    type.Required("correspondingLocation", &Tower::correspondingLocation)
        .State("IsOpen", &Tower::IsOpen)
        .State("Selected", &Tower::Selected);
}

void Tower::Validate(ContentCheck& check) const {
    check.Expect(!!Owner().FindBelow<TowerMark>(Search::IncludeInactive), "needs a TowerMark below it");
    if (const Ref<Animator> animator = Get<Animator>(); check.Expect(!!animator, "needs an Animator")) {
        animator->ExpectParameters(check, {kPressTrigger});
    }
}

void Tower::InitTower() {
    // OnWake and Mark() both lead here, whichever comes first. A second search would fail, because
    // the mark is no longer below the tower after the move.
    if (mark_) {
        return;
    }
    mark_ = Owner().FindBelow<TowerMark>(Search::IncludeInactive);
    // As a sibling, the mark does not follow the tower's own active state, so EnableTower and
    // DisableTower must switch both.
    mark_->Owner().SetParent(Owner().Parent());
    mark_->Init(*this);
}

TowerMark& Tower::Mark() {
    InitTower();
    return *mark_;
}

void Tower::OnStart() {
    UpdateLock();
    if (IsOpen() && !CheckDownloadStatus()) {
        SetUpMarkDownloadStatus();
    }
}

void Tower::Click() {
    RoadMapManager& map = *RoadMapManager::inst;
    if (!map.CanClick()) {
        return;
    }
    const bool allowed = map.CheckEnterAvailable(correspondingLocation);
    // The press animation also plays when the map refuses the entry, so the building still answers
    // the tap.
    Get<Animator>()->SetTrigger(kPressTrigger);
    if (!allowed) {
        return;
    }
    if (!IsOpen()) {
        map.ShowPopUp(Localization::Translate(kClosedTextKey));
    } else if (selected_) {
        OnTowerPress();
    } else {
        map.SelectTower(*this);
    }
}

void Tower::SetSelected(bool selected) {
    selected_ = selected;
    Mark().EnableText(selected);
}

bool Tower::IsOpen() const {
    // The lock belongs to the story; outside it every location counts as unlocked.
    return !StoryModController::InStoryMod() || !correspondingLocation->locked;
}

bool Tower::CheckDownloadStatus() const {
    const SceneAddress& scene = correspondingLocation->scene;
    // A location without a scene has nothing to fetch, so it counts as present.
    return !scene || Catalogue::IsOnDevice(scene);
}

void Tower::UpdateLock() {
    ShowMark();
    Mark().ChangeSprite(IsOpen());
    Mark().SetNumber(IndexOf(RoadMapManager::inst->towers, this));
}

void Tower::EnableTower() {
    Mark().Owner().SetActive(true);
    Owner().SetActive(true);
}

void Tower::DisableTower() {
    // The animation that would have cleared it stops here.
    InUnlockAnimation = false;
    Mark().Owner().SetActive(false);
    Owner().SetActive(false);
}

void Tower::HideMark(Callback<> onComplete) {
    Mark().HideMark(std::move(onComplete));
}

void Tower::ShowMark() {
    Mark().ShowMark();
}

void Tower::RunUnlockAnimation() {
    const auto finish = [this] {
        InUnlockAnimation = false;
        // Asked when the animation ends, not when it starts, so a mark hidden in between counts as
        // hidden.
        if (Mark().isHidden()) {
            RoadMapManager::inst->SelectTower(*this);
        }
    };
    Mark().UnlockAnimation({*this, finish});
}

void Tower::OnTowerPress() {
    if (StoryModController::InStoryMod()) {
        StoryModController::Instance->Travel(*correspondingLocation);
    }
}

void Tower::ReportLocationAfterLoad() const {
    // The tower is gone by then, so the location owns the listener.
    const Ref<Location> location = correspondingLocation;
    // The lambda keeps its own reference, so a later change of correspondingLocation does not
    // alter the report. It removes itself first, so that it answers one load and not the ones
    // after it.
    World::sceneLoaded.Add(*location, [location] {
        World::sceneLoaded.Remove(*location);
        StoryModController::Instance->ChangeLocation(location);
    });
}

void Tower::EnterThrough(const Location& door) const {
    ReportLocationAfterLoad();
    LoadingScreen::Instance->LoadNewScene(door.scene.key);
}

void Tower::GoToCompetition(const Location& home) const {
    StoryModController& story = *StoryModController::Instance;
    story.modelShowTime = true;
    // With skipDressUp the competition's own scene is loaded, and otherwise the one at home. The
    // story is told of correspondingLocation in both cases.
    EnterThrough(story.GetCurrentModelShowRule().skipDressUp ? *correspondingLocation : home);
}

} // namespace wenla
