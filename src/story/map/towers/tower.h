/// A building on the map that stands for a location: one tap selects it, and a second enters.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Location;
class TowerMark;

/// Its object needs a collider, an animator with the trigger "Press", and a `TowerMark` below it.
class Tower : public Component {
public:
    Ref<Location> correspondingLocation;
    const Ref<Location>& TargetLocation() const { return correspondingLocation; }
    /// True when the entry goes ahead; false when the place has still to be downloaded.
    Event<bool> onTowerPressed;
    /// The whole map refuses taps meanwhile.
    bool InUnlockAnimation = false;

    void Click();
    bool Selected() const { return selected_; }
    /// Its name shows while it is selected.
    void SetSelected(bool selected);

    virtual bool IsOpen() const;
    bool CorrespondsLocation(const Ref<Location>& location) const {
        return location == correspondingLocation;
    }
    /// Whether what it leads to is on the device.
    virtual bool CheckDownloadStatus() const;
    Vec2 GetTargetPosition() const { return Position(); }

    /// The camera has arrived at it, and the story has opened it.
    virtual void Unlock() { RunUnlockAnimation(); }
    /// Shows its mark, with its number and whether it is open.
    virtual void UpdateLock();

    /// Moves its mark out from under it, once.
    void InitTower();
    // The tower and its mark together.
    void EnableTower();
    void DisableTower();
    void HideMark(Callback<> onComplete = {});
    void ShowMark();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<Tower>& type);

protected:
    void OnWake() override { InitTower(); }
    void OnStart() override;

    /// The second tap. By itself it only records the journey.
    virtual void OnTowerPress();
    /// Lets the mark follow a download that is already under way.
    virtual void SetUpMarkDownloadStatus() {}

    TowerMark& Mark();
    void RunUnlockAnimation();
    /// Behind the black cover. The story hears of `correspondingLocation` once the scene is there.
    void EnterThrough(const Location& door) const;
    /// As `EnterThrough`: home to dress first, unless this show's rule says otherwise.
    void GoToCompetition(const Location& home) const;
    void ReportLocationAfterLoad() const;

private:
    Ref<TowerMark> mark_;
    bool selected_ = false;
};

} // namespace wenla
