/// Runs the city map: which towers stand on it, which taps count, and where the story steers the player.
#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace wenla {

class Button;
class Camera;
class Canvas;
class Cloud;
class FinishWindow;
class LastCutScenePanel;
class Location;
class PopupPanel;
class RoadMapScroll;
class SoundEmitter;
class Tower;
class TutoPart;

/// One line-up of towers. The story chooses a set by its position in the manager's list.
struct TowerSet {
    /// In the order of their numbers.
    std::vector<Ref<Tower>> towers;
    /// Shown without their marks.
    std::vector<Ref<Tower>> hiddenTowers;

    static void Describe(TypeTable<TowerSet>& type);
};

class RoadMapManager final : public Component {
public:
    static inline Ref<RoadMapManager> inst;
    /// Makes the next visit open on the place to which the story last travelled.
    static inline RunValue<bool> LoadLastLocation;
    /// How far the map was scrolled, from one visit to the next.
    static inline RunValue<float> LastNormalizedPosition;

    Ref<Canvas> UICanvas;
    Ref<RoadMapScroll> mapRoadMapScroll;
    std::vector<TowerSet> towerSets;
    /// The active set's towers, then its hidden ones.
    std::vector<Ref<Tower>> towers;
    // The two locations that several towers share.
    Ref<Location> modelShowLocation;
    Ref<Location> rewardRoomLocation;
    Ref<Tower> rewardTower;
    Ref<SoundEmitter> tapSound;

    Ref<PopupPanel> popup;
    Ref<FinishWindow> finishWindow;
    Ref<LastCutScenePanel> lastCutScenePanel;
    std::vector<Ref<TutoPart>> tutoParts;
    /// Covers the map while a forced entry waits for a tap on `fakeButton`.
    Ref<SceneObject> blockPanel;
    Ref<Button> fakeButton;
    /// Covers everything while the set changes.
    Ref<SceneObject> fullBlockPanel;

    std::vector<Ref<Cloud>> clouds;
    float minCloudDelay = 5;

    Ref<Camera> cam;

    /// For taps on towers.
    bool CanClick() const;
    /// For the interface's buttons.
    bool CanClickUI() const;
    /// When the story wants her elsewhere, it says no and starts the cut scene that tells her so.
    bool CheckEnterAvailable(const Ref<Location>& location);
    Ref<Tower> GetTower(const Ref<Location>& location) const;

    /// Centres the map on its tower. Without such a tower `onArrive` runs at once.
    void TravelTo(const Ref<Location>& location, Callback<> onArrive);
    /// Centres on its tower, and lets nothing else be tapped.
    void ForceEnterTower(const Ref<Location>& location);
    /// Shows the unlocking of a location that the story has opened.
    void UpdateTower(const Ref<Location>& location);

    void SelectTower(Tower& tower);
    void DeselectAllTowers();
    void ReplaceTower(Tower& from, Tower& to);
    void InitAllTowers(int set);
    /// Sweeps back to the start of the map, taking the marks away, and then changes the set.
    void UpdateTowerSet(int set, Callback<> onComplete);
    void DebugUpdateTowerSet() { UpdateTowerSet(1, {}); }

    void ShowUI(bool show);
    /// The text is shown as it stands.
    void ShowPopUp(const std::string& text);
    void ActivateTutoPart(const std::string& name);
    void PayFinishReward(int coins, Callback<> onComplete);
    void PlayFinishAnimation();
    void SpawnCloud();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<RoadMapManager>& type);

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

    Routine StartUp();
    void PayPendingCoins();
    void TryToActivateHint();
    bool AcceptsTaps() const;

    void MovePlayerAfterCutScene();
    void InitiateTowerEnter(Tower& tower);
    void PlaceFakeButton() const;
    void InitiatedTowerClicked(bool success);
    void FinishTargetingTower();

    Routine SweepToSet(int set, Callback<> onComplete);

    /// Found once, and kept for the scene's life.
    Ref<Tower> directedTower_;
    Ref<Tower> towerToEnter_;
    /// Since the last download that succeeded. It lifts the story's steering, so that nobody is trapped.
    bool downloadAttemptFailed_ = false;
    float timeToCloud_ = 0;
};

} // namespace wenla
