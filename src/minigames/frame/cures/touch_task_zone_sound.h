/// Plays a loop for as long as one waiting task is being worked on.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class SoundEmitter;
class WaitTaskCure;

class TouchTaskZoneSound : public Component {
public:
    Ref<SoundEmitter> sound;
    float soundTimeOut = 0.5f;
    /// The one on this object when not set.
    Ref<WaitTaskCure> myCure;

    void StarSoundCheck();
    void Finish();

    static void Describe(TypeTable<TouchTaskZoneSound>& type);

protected:
    virtual bool CheckTask();

private:
    void OnStart() override;
    void OnDestroyed() override { Finish(); }
    Routine Playing();

    TaskHandle playCor_;
    bool finished_ = false;
};

/// Goes by the finger instead of the tool.
class TouchTaskZoneSoundCheckCollider final : public TouchTaskZoneSound {
    bool CheckTask() override;
};

} // namespace wenla
