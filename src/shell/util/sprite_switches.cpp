/*
 * Two controls that swap pictures in different ways. The button moves an index through its list at
 * each call of NextSprite, while the toggle's component reads the toggle's state at every update
 * and shows the object that fits.
 */
#include "shell/util/sprite_switches.h"

#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_image.h"

namespace wenla {

namespace {

constexpr float kToggleLockSeconds = 2;

} // namespace

void SpriteSwitchButton::Describe(TypeTable<SpriteSwitchButton>& type) {
    type.Required("spriteQueue", &SpriteSwitchButton::spriteQueue)
        .Required("imageToSwap", &SpriteSwitchButton::imageToSwap)
        .Required("button", &SpriteSwitchButton::button)
        .Operation("NextSprite", &SpriteSwitchButton::NextSprite);
}

void SpriteSwitchButton::OnStart() {
    button->onClick.Add(*this, &SpriteSwitchButton::NextSprite);
}

void SpriteSwitchButton::NextSprite() {
    button->onClick.RemoveAll();
    // On an empty queue `at` throws here, before the remainder below could divide by zero.
    imageToSwap->sprite = spriteQueue.at(next_);
    // Wraps round: with three sprites the index runs 0, 1, 2, 0.
    next_ = (next_ + 1) % Count(spriteQueue);
}

void SpriteSwitchToggle::Describe(TypeTable<SpriteSwitchToggle>& type) {
    type.Required("unPressed", &SpriteSwitchToggle::unPressed)
        .Required("pressed", &SpriteSwitchToggle::pressed);
}

void SpriteSwitchToggle::OnStart() {
    toggle_ = Get<Toggle>();
    // The toggle stays disabled until the timer below ends, two seconds later.
    toggle_->SetEnabled(false);
    Tweens::Timer(*this, kToggleLockSeconds).OnComplete(*this, [this] { toggle_->SetEnabled(true); });
}

void SpriteSwitchToggle::OnUpdate() {
    // Reading the state instead of listening for clicks also shows a change made by code, even
    // while the toggle is locked.
    pressed->SetActive(toggle_->IsOn());
    unPressed->SetActive(!toggle_->IsOn());
}

} // namespace wenla
