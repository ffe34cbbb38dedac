/// The cover of clouds, which its animator draws together and apart.
#pragma once

#include "shell/transitions/loading_back_ground.h"

namespace wenla {

class Animator;
class SoundEmitter;

class SkyBack final : public LoadingBackGround {
public:
    /// With the bool "Shown".
    Ref<Animator> animator;
    Ref<SoundEmitter> soundOnShow;
    /// Heard at the end of every change of scene, whichever cover hid it.
    Ref<SoundEmitter> soundOnHide;

    /// Takes its own time.
    void Show(float time) override;
    void Hide(float time) override;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<SkyBack>& type);

private:
    TaskHandle Move(bool shown, const Ref<SoundEmitter>& sound, float seconds, Callback<> onEnd);

    std::vector<TaskHandle> hidings_;
};

} // namespace wenla
