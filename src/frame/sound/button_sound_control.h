/// A button that flips one of the sound switches.
#pragma once

#include "frame/sound/sound_settings.h"
#include "frame/util/tap_action.h"

namespace wenla {

class SoundService;

class ButtonSoundControl final : public TapAction {
public:
    /// Active while the switch is off.
    Ref<SceneObject> mutedSceneObject;
    SoundType soundType = SoundType::Sfx;

    void Click() override;
    void RefreshView() const;

    static void Describe(TypeTable<ButtonSoundControl>& type);

private:
    void OnEnabled() override;

    Ref<SoundService> soundService_;
};

} // namespace wenla
