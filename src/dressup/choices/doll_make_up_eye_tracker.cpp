/*
 * Copies the active state of `anchorEyes` to the listed elements on each late update. The anchor
 * and the list's entries must be set, as they are used unchecked.
 */
#include "dressup/choices/doll_make_up_eye_tracker.h"

#include "engine/types/type_table.h"

namespace wenla::StoryDoll {

void DollMakeUpEyeTracker::Describe(TypeTable<DollMakeUpEyeTracker>& type) {
    type.Field("closedEyesElements", &DollMakeUpEyeTracker::closedEyesElements)
        .Required("anchorEyes", &DollMakeUpEyeTracker::anchorEyes);
}

void DollMakeUpEyeTracker::OnLateUpdate() {
    for (const Ref<SceneObject>& element : closedEyesElements) {
        element->SetActive(anchorEyes->IsActiveInWorld());
    }
}

} // namespace wenla::StoryDoll
