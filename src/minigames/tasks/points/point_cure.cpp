/*
 * Falls back on the object's own collider when none was set, and adds a stage count check to
 * Cure's.
 */
#include "minigames/tasks/points/point_cure.h"

#include "engine/physics/collider.h"
#include "engine/types/content_check.h"

namespace wenla {

void PointCure::OnLoaded() {
    if (!myCollider) {
        myCollider = Get<Collider>();
    }
}

void PointCure::Validate(ContentCheck& check) const {
    Cure::Validate(check);
    ExpectStageCount(*this, check);
}

} // namespace wenla
