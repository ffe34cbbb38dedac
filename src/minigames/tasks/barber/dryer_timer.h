/// The timer of the hood dryer: a press starts it, and it ends its stage when it has run down.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace wenla {

class SoundEmitter;
class UiText;

class DryerTimer final : public Component, public IPressHandler {
public:
    /// Shown while it runs. Its animator has the trigger "Hide".
    Ref<SceneObject> drayer;
    Ref<UiText> timerText;
    Ref<SoundEmitter> fanSoundLoop;
    /// The index of its stage.
    int myNumberInGame = 0;

    bool timerWork = false;

    void StartTimer();
    void SetTimeToWatch();
    /// Seconds and tenths, as in "5:3".
    static std::string WatchText(float seconds);

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<DryerTimer>& type);

private:
    void OnPointerDown(const PointerEvent& event) override;
    Routine Timer();

    /// Seconds left.
    float timer_ = 6;
};

} // namespace wenla
