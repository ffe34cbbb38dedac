/*
 * Keeps at most one hint active and shows its pointer after a delay. Registering replaces the hint
 * before it; from then on OnUpdate decides each frame, hiding the pointer during touches (with
 * checkScreen) or while the hint is unavailable, and otherwise starting the delay. pointerShown_
 * covers the wait as well as the display, which keeps the countdown from restarting each frame.
 */
#include "minigames/frame/hints/hint_provider.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/types/type_table.h"
#include "minigames/frame/hints/hint_pointers.h"
#include "minigames/frame/hints/hintable_scene_object.h"

namespace wenla {

void HintProvider::Describe(TypeTable<HintProvider>& type) {
    // Hints register themselves as they wake.
    type.Order(-1)
        .Field("checkScreen", &HintProvider::checkScreen)
        .Field("defaultPointer", &HintProvider::defaultPointer)
        .Field("pathMovingHintPointer", &HintProvider::pathMovingHintPointer)
        .Field("hintPointerUI", &HintProvider::hintPointerUI)
        .State("activeCall", &HintProvider::activeCall)
        .Operation("RegisterHint",
                   static_cast<void (HintProvider::*)(const SceneObject&)>(&HintProvider::RegisterHint))
        .Operation("RegisterLastHint", &HintProvider::RegisterLastHint)
        .Operation("UnregisterHint", [](HintProvider& provider) { provider.UnregisterHint(); });
}

void HintProvider::OnWake() {
    if (Instance) {
        Log::Error("Multiple singleton initialisation {0}", Name());
        Owner().Destroy();
    } else {
        Instance = this;
    }
}

void HintProvider::RegisterHint(Ref<HintableSceneObject> hint) {
    if (!hint) {
        return;
    }
    // Runs first, so the old hint is told and its pointer hidden while currentHintPointer still
    // refers to it.
    UnregisterHint();
    activeCall = lastCall = hint;
    hint->OnRegister();
    hint->SetHintPointer();
    // Read after SetHintPointer, so a pointer chosen there supplies the delay.
    currentDelay_ = currentHintPointer ? currentHintPointer->startDelay : 0;
}

void HintProvider::RegisterHint(const SceneObject& object) {
    if (const Ref<HintableSceneObject> hint = object.Get<HintableSceneObject>()) {
        RegisterHint(hint);
    } else {
        Log::Error("SceneObject isn't IHintAble");
    }
}

void HintProvider::UnregisterHint() {
    // Cleared before the hint is told, so a call back into UnregisterHint from there does not tell
    // it twice.
    if (const Ref<HintableSceneObject> hint = std::exchange(activeCall, nullptr)) {
        hint->OnUnRegister();
    }
    Hide();
}

void HintProvider::UnregisterHint(const Ref<HintableSceneObject>& hint) {
    if (hint == activeCall) {
        UnregisterHint();
    }
}

void HintProvider::DropHint() {
    if (Instance) {
        Instance->UnregisterHint();
    }
}

bool HintProvider::CheckIsActive() const {
    return activeCall && activeCall->IsAvailable();
}

void HintProvider::OnUpdate() {
    if (!activeCall) {
        return;
    }
    const bool isTouched = checkScreen && (Input::MouseHeld() || !Input::Touches().empty());
    if (isTouched || !CheckIsActive()) {
        Hide();
    } else if (!pointerShown_) {
        Show(currentDelay_);
    }
}

void HintProvider::Show(float delay) {
    // The flag is tested last, so it is not set when there is no hint or pointer to show.
    if (activeCall && currentHintPointer && !std::exchange(pointerShown_, true)) {
        activatePointerCor_ = StartRoutine(ActivatePointer(delay));
    }
}

void HintProvider::Hide() {
    pointerShown_ = false;
    activatePointerCor_.Stop();
    if (currentHintPointer) {
        currentHintPointer->Owner().SetActive(false);
    }
}

Routine HintProvider::ActivatePointer(float delay) {
    co_await Seconds(delay);
    if (currentHintPointer) {
        currentHintPointer->Owner().SetActive(true);
        // Reached only once the pointer is on. With startDelay 5 and showDelay 2, a touch at 3
        // seconds starts the 5 again, while one after the pointer appears leads to a wait of 2.
        currentDelay_ = currentHintPointer->showDelay;
    }
}

} // namespace wenla
