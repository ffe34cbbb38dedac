/*
 * Runs the tutorial steps that speak to the player through popups, messages or an animation, and
 * each of these ends by calling the brain's NextStep, which starts the next step. Waits live in
 * routines, so starting a step returns at once. The window shown after some visits stands apart
 * from the brain: it relies on a counter in the device settings.
 */
#include "story/tutorial/tuto_part_popups.h"

#include "engine/device/device.h"
#include "engine/device/settings_store.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"
#include "shell/windows/popup_panel.h"
#include "story/tutorial/tutor_brain.h"

namespace wenla {

namespace {

constexpr float kAfterYesSeconds = 1.5f;
constexpr float kPopSeconds = 0.5f;

} // namespace

void TutoPartJustPopUp::Describe(TypeTable<TutoPartJustPopUp>& type) {
    type.Base<TutoPart>().Required("popUp", &TutoPartJustPopUp::popUp);
}

void TutoPartJustPopUp::DoAnimation() {
    // The action is set before the popup shows, so the first press already has something to call.
    popUp->SetAction({*this, [this] { StartRoutine(Confirmed()); }});
    popUp->Show();
}

Routine TutoPartJustPopUp::Confirmed() {
    co_await Seconds(kAfterYesSeconds);
    brain().NextStep();
}

void TutoPartRewardTarget::Describe(TypeTable<TutoPartRewardTarget>& type) {
    type.Base<TutoPart>()
        .Required("finger", &TutoPartRewardTarget::finger)
        .Required("target", &TutoPartRewardTarget::target)
        .Required("popUp", &TutoPartRewardTarget::popUp)
        .Required("exitButton", &TutoPartRewardTarget::exitButton);
}

void TutoPartRewardTarget::DoAnimation() {
    // Without a main camera the finger keeps the place it has in the scene.
    if (const Ref<Camera> cam = Camera::Main()) {
        finger->SetPosition(cam->WorldToScreen(target->Position()));
    }
    StartRoutine(Explain());
}

// The popup and the way out run side by side: a yes moves on at once, while the routine goes on to
// bring in the exit button after its own wait.
Routine TutoPartRewardTarget::Explain() {
    finger->SetActive(true);
    popUp->SetAction({*this, [] { brain().NextStep(); }});
    popUp->Show();
    co_await Seconds(kAfterYesSeconds);
    // Shrunk before it is activated, or it would show at full size ahead of the tween.
    exitButton->SetLocalScale(Vec2::All(0));
    exitButton->SetActive(true);
    finger->SetActive(false);
    Tweens::Scale(*exitButton, 1, kPopSeconds).LinkTo(*this);
}

void TutoPartShowAnimUntilEnd::Describe(TypeTable<TutoPartShowAnimUntilEnd>& type) {
    type.Base<TutoPart>()
        .Field("tapObj", &TutoPartShowAnimUntilEnd::tapObj)
        .Operation("EndAnimation", &TutoPartShowAnimUntilEnd::EndAnimation)
        .Operation("PressDoll", &TutoPartShowAnimUntilEnd::PressDoll);
}

void TutoPartShowAnimUntilEnd::EndAnimation() {
    brain().NextStep();
}

void TutoPartShowPopup::Describe(TypeTable<TutoPartShowPopup>& type) {
    type.Base<TutoPart>().Field("waitTimer", &TutoPartShowPopup::waitTimer);
}

void TutoPartShowPopup::DoAnimation() {
    StartRoutine(Show());
}

Routine TutoPartShowPopup::Show() {
    // The list needs at least one object, since at throws on an empty one.
    SceneObject& message = *myObjects.at(0);
    message.SetLocalScale(Vec2::All(0));
    // Each wait begins when the one before has ended: with waitTimer at 2 the step takes 0.5 + 2 +
    // 0.5 = 3 seconds.
    co_await Tweens::Scale(message, 1, kPopSeconds).WithEase(Ease::OutBack).Ended();
    co_await Seconds(waitTimer);
    co_await Tweens::Scale(message, 0, kPopSeconds).WithEase(Ease::OutBack).Ended();
    brain().NextStep();
}

void TutoPartShowOneTimeInCount::Describe(TypeTable<TutoPartShowOneTimeInCount>& type) {
    type.Required("tutorWindow", &TutoPartShowOneTimeInCount::tutorWindow)
        .Field("startAfterCount", &TutoPartShowOneTimeInCount::startAfterCount);
}

void TutoPartShowOneTimeInCount::OnStart() {
    SettingsStore& settings = Device::Settings();
    const std::string& key = tutorWindow->Name();
    const int visits = settings.GetInt(key);
    // With startAfterCount at 2, a stored 1 becomes 2 and the window shows. The next visit stores
    // 3 and hides it. From then on 3 > 2 returns here, and the window stays as the scene has it.
    if (visits == 0 || visits > startAfterCount) {
        return;
    }
    settings.SetInt(key, visits + 1);
    tutorWindow->SetActive(visits + 1 == startAfterCount);
}

} // namespace wenla
