/*
 * Fades the story's last picture in, plays its finish animation, shows the exit window with
 * fireworks, and on the way out fades the picture and reports the exit location to the story. The
 * panel starts this by calling `ShowBack`, and closes it by shrinking the picture. The object
 * hidden meanwhile comes back through `Finish` or through disabling.
 */
#include "story/finale/final_screen_ovia.h"

#include "engine/animation/animator.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"
#include "frame/util/tween_xts_vexa.h"
#include "story/engine/location.h"
#include "story/engine/story_mod_controller.h"

namespace wenla {

namespace {

constexpr float kFadeSeconds = 1;

} // namespace

void FinalScreenOvia::Describe(TypeTable<FinalScreenOvia>& type) {
    type.Base<FinaleScreen>()
        .Required("finalScreen", &FinalScreenOvia::finalScreen)
        .Required("exitWindow", &FinalScreenOvia::exitWindow)
        .Required("hideOnActive", &FinalScreenOvia::hideOnActive)
        .Operation("Finish", &FinalScreenOvia::Finish);
}

void FinalScreenOvia::ShowBack() {
    backGroundAnimation->SetEnabled(true);
    // An earlier showing may have left the exit window open; it returns when the finish animation
    // calls `ShowLastDialog`.
    exitWindow->Owner().SetActive(false);
    finalScreen->SetActive(true);
    hideOnActive->SetActive(false);
    TweenXtsVexa::DOChangeAlphas(*finalScreen, 0, 1, kFadeSeconds,
                                 {*this, &FinaleScreen::PlayFinishAnimation});
}

void FinalScreenOvia::ShowLastDialog() {
    exitWindow->Show();
    LetOffFireworks();
}

void FinalScreenOvia::Finish() {
    backGroundAnimation->SetEnabled(false);
    hideOnActive->SetActive(true);
    // Waits for the fade to end, so the story moves on only once the picture is gone.
    const auto leave = [this] {
        Owner().SetActive(false);
        StoryModController::Instance->CheckActionFromLocation(exitLocation);
    };
    TweenXtsVexa::DOChangeAlphas(*finalScreen, 1, 0, kFadeSeconds, {*this, leave});
}

void FinalScreenOvia::OnDisabled() {
    // Closing the panel does not pass through Finish.
    if (hideOnActive) {
        hideOnActive->SetActive(true);
    }
}

void LastCutScenePanel::Describe(TypeTable<LastCutScenePanel>& type) {
    type.Base<WindowsManager>().Required("cutSceneInWorld", &LastCutScenePanel::cutSceneInWorld);
}

// Only `stat` matters here; the window, the deactivation flag and the callback are not used.
void LastCutScenePanel::ShowWindow(bool stat, Ref<SceneObject>, bool, Callback<>) {
    SceneObject& picture = cutSceneInWorld->Owner();
    // Closing shrinks the picture to nothing; a showing, even one in the middle of that, starts it whole.
    closing_.Kill();
    picture.SetLocalScale(Vec2::All(1));
    if (stat) {
        Owner().SetActive(true);
        // `Finish` leaves the picture inactive, so it is switched on again before `ShowBack`
        // starts the fade.
        picture.SetActive(true);
        cutSceneInWorld->ShowBack();
    } else {
        closing_ =
            Tweens::Scale(picture, 0, kAnimationSeconds).WithEase(Ease::InBack).OnComplete(*this, [this] {
                Owner().SetActive(false);
            });
    }
}

} // namespace wenla
