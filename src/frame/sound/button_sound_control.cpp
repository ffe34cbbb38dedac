/*
 * Flips the switch of one sound type in the sound service's settings, and shows the muted mark to
 * match.
 */
#include "frame/sound/button_sound_control.h"

#include "engine/types/type_table.h"
#include "frame/sound/sound_service.h"

namespace wenla {

void ButtonSoundControl::Describe(TypeTable<ButtonSoundControl>& type) {
    type.Base<TapAction>()
        .Required("mutedSceneObject", &ButtonSoundControl::mutedSceneObject)
        .Field("soundType", &ButtonSoundControl::soundType)
        .Inject(&ButtonSoundControl::soundService_);
}

void ButtonSoundControl::OnEnabled() {
    TapAction::OnEnabled();
    // Read afresh at each enabling, since the switch may have changed while the button was
    // disabled.
    RefreshView();
}

void ButtonSoundControl::Click() {
    SoundSettings& settings = soundService_->Settings();
    settings.SetState(soundType, !settings.GetStateOf(soundType));
    RefreshView();
    // Comes after the flip, so the settings already hold the new state when the click starts.
    soundService_->PlayClick();
}

void ButtonSoundControl::RefreshView() const {
    mutedSceneObject->SetActive(!soundService_->Settings().GetStateOf(soundType));
}

} // namespace wenla
