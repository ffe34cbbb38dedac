/// A task that, once started, waits until something calls its `EndTask`.
#pragma once

#include "minigames/frame/cures/cure.h"

namespace wenla {

class WaitTaskCure : public Cure {
public:
    Event<> onCureStart;
    /// Takes the tool out of the player's hand while it runs.
    bool hideInHandItem = false;
    /// Seconds from the end of the work to the report.
    float endCurePlayTime = 0;

    Ref<GameItemOnScroll> gIOnScroll;
    bool taskCompleted = false;

    void DoCure(Callback<> onResult) override;
    void StartCure(Callback<> onResult) override;
    virtual void EndTask() { taskCompleted = true; }

    static void Describe(TypeTable<WaitTaskCure>& type);

protected:
    virtual Routine WaitForEndCure();

    /// The first half of every ending: waits for `EndTask`, raises the result and lets it play.
    Routine WaitForResult();
    /// Gives back the tool in `gIOnScroll`, if there is one.
    void ShowHiddenTool() const;
};

} // namespace wenla
