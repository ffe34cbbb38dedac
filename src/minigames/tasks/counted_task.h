/// What the tasks that count their own work into parts have in common.
#pragma once

#include "minigames/frame/cures/wait_task_with_parts.h"

namespace wenla {

class GameItemOnScroll;

/// Its area is the collider on its own object unless `myCollider` says otherwise, and it has at least
/// one part.
class CountedTask : public WaitTaskWithParts {
public:
    void OnLoaded() override;

protected:
    WaitTaskPart& FirstPart() { return taskParts.at(0); }
    bool IsWorking() const { return active && !taskCompleted; }
    bool IsBeingWorkedOn() { return IsWorking() && IsActionPointerUnderMe(); }
    /// An equal share of `seconds` for each count of that part.
    float SliceOf(float seconds, int part = 0) const;
    /// Where `gIOnScroll` acts.
    Vec2 ToolPoint() const;

    /// For a `StartCure` that leaves the tool in the player's hand: takes the callback and the tool...
    void Accept(Callback<> onResult, Ref<GameItemOnScroll> tool);
    /// ...and then waits for the end on that host.
    void Run(Component& host);
    /// The tool in hand, or else the first of this task's stage.
    Ref<GameItemOnScroll> StageTool() const;

    void ExpectPartCounts(ContentCheck& check) const;
};

} // namespace wenla
