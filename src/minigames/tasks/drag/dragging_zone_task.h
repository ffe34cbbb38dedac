/// Done by rubbing a finger over an area for long enough.
#pragma once

#include "minigames/tasks/counted_task.h"

namespace wenla {

class TouchScreen;

/// Once started it follows the scene's `TouchScreen`, and no longer the tool.
class DraggingZoneTask : public CountedTask {
public:
    /// Seconds of rubbing for a whole task part.
    float TimeToComplete = 1;

    void StartCure(Callback<> onResult) override;
    /// While it runs: whether the finger is rubbing it.
    bool IsActionPointerUnderMe() override;
    void EndTask() override;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<DraggingZoneTask>& type);

protected:
    void OnStart() override;
    // These three take screen pixels.
    virtual void OnTouchDown(Vec2 position);
    virtual void OnTouchUp(Vec2 /*position*/) { dragging = false; }
    virtual void OnDraggingZone(Vec2 direction, Vec2 position);
    /// A slice of the time is used up.
    virtual void OnTimeDragDone();

    /// Notes the finger's new place, and returns the one before, in the world.
    Vec2 FollowFinger(Vec2 position);
    /// Takes the time since the last call off the slice.
    void SpendTime();
    /// How many slices of that part the overdrawn time is worth: at least one, at most a third of them.
    int PassesDue(int part) const;
    void ExpectTiming(ContentCheck& check) const;

    /// Of the current slice.
    float timeRemains = 0;
    /// A press is down.
    bool dragging = false;
    /// The finger was last seen inside the area.
    bool overlapd = false;
    Vec2 lastDragPosition;

private:
    void InitTouchScreen();
    void DisableTouchesListener();

    /// Only while it listens.
    Ref<TouchScreen> touchScreen_;
    double lastDragTime_ = 0;
};

} // namespace wenla
