/*
 * Opens and closes a panel through one animator bool and deactivates its object some time after
 * closing. CloseWindow clears the bool and schedules DisablePanel, which reads the bool again
 * before it acts.
 */
#include "shell/windows/world_window.h"

#include "engine/animation/animator.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"

namespace wenla {

namespace {

constexpr std::string_view kIsOpen = "IsOpen";

} // namespace

void WorldWindow::Describe(TypeTable<WorldWindow>& type) {
    type.Field("openCloseAnimator", &WorldWindow::openCloseAnimator)
        .Field("closeSpeed", &WorldWindow::closeSpeed)
        .Operation("OpenWindow", &WorldWindow::OpenWindow)
        .Operation("CloseWindow", &WorldWindow::CloseWindow)
        .Operation("DisablePanel", &WorldWindow::DisablePanel);
}

void WorldWindow::Validate(ContentCheck& check) const {
    if (check.Expect(static_cast<bool>(Get<Animator>()), "a world window needs an Animator on its object")) {
        Get<Animator>()->ExpectParameters(check, {kIsOpen});
    }
}

void WorldWindow::OpenWindow() {
    // Comes first because activating the object for the first time wakes it, and OnWake fetches
    // the animator that the next line uses.
    Owner().SetActive(true);
    openCloseAnimator->SetBool(kIsOpen, true);
}

// Before its first showing it has not woken, and may have no animator yet: then there is nothing to close.
void WorldWindow::CloseWindow() {
    if (!openCloseAnimator) {
        return;
    }
    openCloseAnimator->SetBool(kIsOpen, false);
    CallAfter(closeSpeed, {*this, &WorldWindow::DisablePanel});
}

void WorldWindow::DisablePanel() {
    // With a closeSpeed of 1, a window closed at 0 s and opened again at 0.4 s has the bool set
    // when this runs at 1 s, so it stays.
    if (openCloseAnimator && !openCloseAnimator->GetBool(kIsOpen)) {
        Owner().SetActive(false);
    }
}

void WorldWindow::OnWake() {
    openCloseAnimator = Get<Animator>();
}

} // namespace wenla
