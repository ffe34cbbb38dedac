/// Steps of the road map: a press on the prize hall's button, or on a tower.
#pragma once

#include "story/tutorial/tuto_part.h"

namespace wenla {

class Button;
class ButtonRewardRoom;
class HintPointer;
class Tower;

/// A fake button rides on the prize hall's button. It moves on once the press travels or downloads.
class TutoPartMoveToRewardRoom final : public TutoPart {
public:
    Ref<HintPointer> pointer;
    Ref<ButtonRewardRoom> rewardRoom;
    Ref<Button> buttonForClick;

    static void Describe(TypeTable<TutoPartMoveToRewardRoom>& type);

protected:
    void DoAnimation() override;

private:
    void Pressed();
    Routine Snap();

    TaskHandle snapCor;
};

/// Selects a tower, and lays a fake button on it. A press that the map would refuse is ignored.
class TutoPartPressOnWorldTower final : public TutoPart {
public:
    Ref<Tower> towerToPress;
    Ref<HintPointer> pointer;
    Ref<Button> buttonForClick;
    /// Whether the press goes on to the tower.
    bool clickOnTower = true;

    static void Describe(TypeTable<TutoPartPressOnWorldTower>& type);

protected:
    void DoAnimation() override;

private:
    void Pressed();
    void Place() const;
    void KeepInSight() const;
    Routine Snap();

    TaskHandle snapCor;
};

} // namespace wenla
