/// A waiting task that fills its stage as it goes, and leaves it exactly full when it ends.
#pragma once

#include "minigames/frame/cures/wait_task_cure.h"

namespace wenla {

struct CuringPart;

class WaitTaskWithParts : public WaitTaskCure {
public:
    struct WaitTaskPart {
        int partCount = 0;
        int completedParts = 0;
        Event<> OnPartComplete;

        int PartRemains() const { return partCount - completedParts; }
        /// From 0 to 1; a part with nothing to do is done.
        float Share() const;

        static void Describe(TypeTable<WaitTaskPart>& type);
    };

    std::vector<WaitTaskPart> taskParts;
    /// Its parts are added to the stage's count instead of replacing it.
    bool additive = false;
    /// Has no effect.
    bool disableProgressBarOnEnd = false;
    /// A full part raises no event; the task finishes when the tool is let go.
    bool needWaitGaimeItemRelease = false;
    bool debugLog = false;

    int currentPart = 0;

    /// Tells the stage how many parts there are.
    void InitTaskParts();
    /// Sets that part's count, or appends a part if there is no such one.
    void AddTaskPart(int partNumber, int partCount);
    /// `force` fills the part.
    void Promote(int part, int count, bool force = false);
    void EndTask() override;

    static void Describe(TypeTable<WaitTaskWithParts>& type);

protected:
    Routine WaitForEndCure() override;

private:
    CuringPart& Stage() const;

    int addedParts_ = 0;
    int globalPartRemains_ = 0;
};

} // namespace wenla
