/// Ends by itself, a while after the tool has started it.
#pragma once

#include "minigames/frame/cures/wait_task_cure.h"
#include "minigames/tasks/task_rules.h"

namespace wenla {

class AutoCompleteTaskCure final : public WaitTaskCure, public IReportsFixedParts {
public:
    float timeForTask = 0;

    int PartsReported() const override { return 1; }
    void Validate(ContentCheck& check) const override { ExpectStageCount(*this, check); }
    static void Describe(TypeTable<AutoCompleteTaskCure>& type);

private:
    Routine WaitForEndCure() override;
};

} // namespace wenla
