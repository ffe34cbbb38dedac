/*
 * Flips one flag on each accepted press, hands it to the animator as the bool "Hide", and holds
 * the room's block screen up for the 0.3 seconds of the slide.
 */
#include "dressup/room/button_show_hide_window.h"

#include "dressup/camera_manager.h"
#include "dressup/room/game_dress_up.h"
#include "engine/animation/animator.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"

namespace wenla {

void ButtonShowHideWindow::Describe(TypeTable<ButtonShowHideWindow>& type) {
    type.Required("anim", &ButtonShowHideWindow::anim).State("state", &ButtonShowHideWindow::state);
}

void ButtonShowHideWindow::Validate(ContentCheck& check) const {
    anim->ExpectParameters(check, {"Hide"});
}

void ButtonShowHideWindow::OnEnabled() {
    // An animator forgets its parameters while a cut scene hides the interface.
    anim->SetBool("Hide", state);
}

void ButtonShowHideWindow::PressButton(Callback<> OnComplite) {
    constexpr float kSlideSeconds = 0.3f;
    if (CameraManager::Instance->zoomingProcces) {
        return;
    }
    state = !state;
    anim->SetBool("Hide", state);
    SceneObject& blocker = *GameDressUp::Instance->blockScreen;
    blocker.SetActive(true);
    // The caller's step hangs on the timer's completion, but the blocker comes down on its kill,
    // the one place here that switches it off.
    Tweens::Timer(*this, kSlideSeconds).OnComplete(std::move(OnComplite)).OnKill(blocker, [&blocker] {
        blocker.SetActive(false);
    });
}

} // namespace wenla
