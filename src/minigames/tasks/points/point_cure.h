/// What the small tasks that report their parts one by one have in common.
#pragma once

#include "minigames/frame/cures/cure.h"
#include "minigames/tasks/task_rules.h"

namespace wenla {

/// Its area is the collider on its own object unless `myCollider` says otherwise.
class PointCure : public Cure, public IReportsFixedParts {
public:
    int PartsReported() const override { return 1; }
    void OnLoaded() override;
    void Validate(ContentCheck& check) const override;
};

} // namespace wenla
