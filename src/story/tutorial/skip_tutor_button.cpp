/*
 * Keeps each button listed in the TutorBrain while it exists, and on a click hides the button's
 * objects before the brain skips and ends the tutorial.
 */
#include "story/tutorial/skip_tutor_button.h"

#include "engine/core/lists.h"
#include "engine/types/type_table.h"
#include "shell/util/set_all_active.h"
#include "story/tutorial/tutor_brain.h"

namespace wenla {

void SkipTutorButton::Describe(TypeTable<SkipTutorButton>& type) {
    type.Field("deactivateObjects", &SkipTutorButton::deactivateObjects)
        .Operation("ClickButton", &SkipTutorButton::ClickButton);
}

void SkipTutorButton::OnWake() {
    TutorBrain::inst().skipTutorButtons.emplace_back(this);
    SetAllActive(deactivateObjects, true);
}

void SkipTutorButton::OnDestroyed() {
    // Otherwise the brain's list would keep an entry for a destroyed button.
    RemoveFirst(TutorBrain::inst().skipTutorButtons, this);
}

void SkipTutorButton::ClickButton() {
    SetAllActive(deactivateObjects, false);
    TutorBrain::inst().SkipTutor();
    TutorBrain::inst().EndTutor();
}

} // namespace wenla
