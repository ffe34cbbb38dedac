/*
 * Keeps a looping sound in step with one waiting task. The task's `onCureStart` launches
 * `Playing`, which resumes or pauses the loop by what `CheckTask` says in each frame, and `Finish`
 * silences it and drops the listeners.
 */
#include "minigames/frame/cures/touch_task_zone_sound.h"

#include "engine/audio/sound_emitter.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/types/type_table.h"
#include "minigames/frame/cures/wait_task_cure.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "shell/sound/sfx.h"

namespace wenla {

void TouchTaskZoneSound::Describe(TypeTable<TouchTaskZoneSound>& type) {
    type.Required("sound", &TouchTaskZoneSound::sound)
        .Field("soundTimeOut", &TouchTaskZoneSound::soundTimeOut)
        .Field("myCure", &TouchTaskZoneSound::myCure);
}

void TouchTaskZoneSound::OnStart() {
    if (!myCure) {
        myCure = Get<WaitTaskCure>();
    }
    myCure->onCureStart.Add(*this, &TouchTaskZoneSound::StarSoundCheck);
    myCure->OnEndCure.Add(*this, &TouchTaskZoneSound::Finish);
}

void TouchTaskZoneSound::StarSoundCheck() {
    // One start is enough; a later restart of the task must not launch a second `Playing`.
    myCure->onCureStart.Remove(*this);
    playCor_ = MiniGamesWithTable::corRunner().StartRoutine(Playing());
}

bool TouchTaskZoneSound::CheckTask() {
    return myCure->IsActionPointerUnderMe();
}

Routine TouchTaskZoneSound::Playing() {
    // The loop is started and paused at once, so that it is heard only after `CheckTask` first
    // succeeds.
    Sfx::Play(sound, true);
    sound->Pause();
    for (float idleSeconds = 0; sound && myCure && myCure->active; co_await NextFrame()) {
        if (CheckTask()) {
            idleSeconds = 0;
            sound->Resume();
        } else if ((idleSeconds += Time::Delta()) >= soundTimeOut) {
            sound->Pause();
        }
    }
    Finish();
}

void TouchTaskZoneSound::Finish() {
    // The end of `Playing`, the task's report and destruction can each lead here, so only the
    // first call does the work.
    if (std::exchange(finished_, true)) {
        return;
    }
    playCor_.Stop();
    if (myCure) {
        myCure->onCureStart.Remove(*this);
        myCure->OnEndCure.Remove(*this);
    }
    if (sound) {
        sound->Stop();
        sound->Resume();
    }
}

bool TouchTaskZoneSoundCheckCollider::CheckTask() {
    return Input::MouseHeld() && myCure->myCollider &&
           myCure->myCollider->Contains(MiniGamesWithTable::inst()->ScreenToWorld(Input::MousePosition()));
}

} // namespace wenla
