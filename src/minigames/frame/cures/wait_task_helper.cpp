/*
 * Waits for its own stage, then watches that stage's tasks in every frame. `StartTasks` is called
 * on each `onNextStep` until the stage matches, and it sets `activated_`, without which `OnUpdate`
 * does nothing. From then on the unfinished tasks decide whether the loop sounds, pauses or gives
 * way to the celebration.
 */
#include "minigames/frame/cures/wait_task_helper.h"

#include "engine/audio/sound_emitter.h"
#include "engine/core/clock.h"
#include "engine/render/particle_effect.h"
#include "engine/types/type_table.h"
#include "minigames/frame/cures/wait_task_with_parts.h"
#include "minigames/frame/hints/hintable_scene_object.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "shell/sound/sfx.h"

namespace wenla {

void WaitTaskHelper::Describe(TypeTable<WaitTaskHelper>& type) {
    using Self = WaitTaskHelper;
    type.Required("sequenceID", &Self::sequenceID)
        .Field("myTasks", &Self::myTasks)
        .Field("forceStartTasks", &Self::forceStartTasks)
        .Field("availableParticles", &Self::availableParticles)
        .Field("hintOnStart", &Self::hintOnStart)
        .Field("gamePlaySound", &Self::gamePlaySound)
        .Field("soundTimeOut", &Self::soundTimeOut)
        .Operation("PlayParticles", &Self::PlayParticles)
        .Operation("PauseSound", &Self::PauseSound)
        .Operation("UnPauseSound", &Self::UnPauseSound);
}

void WaitTaskHelper::OnWake() {
    MiniGamesWithTable::inst()->onNextStep.Add(*this, &WaitTaskHelper::StartTasks);
}

void WaitTaskHelper::StartTasks() {
    if (activated_ || !IsOfCurrentStage()) {
        return;
    }
    activated_ = true;
    MiniGamesWithTable& table = *MiniGamesWithTable::inst();
    if (hintOnStart) {
        hintOnStart->RegisterSelf();
    }
    if (forceStartTasks) {
        for (const Ref<WaitTaskWithParts>& task : myTasks) {
            table.ForceStartCure(*task);
        }
    }
    Sfx::Play(gamePlaySound, false);
    // Starting the loop and pausing it at once leaves it ready for `UnPauseSound` when the tool
    // first reaches a task.
    PauseSound();
    table.onNextStep.Remove(*this);
}

void WaitTaskHelper::OnUpdate() {
    if (!activated_) {
        return;
    }
    bool hasWork = false;
    bool isWorking = false;
    for (const Ref<WaitTaskWithParts>& task : myTasks) {
        // Empty entries and finished tasks are passed over, so a list with nothing else in it
        // leads straight to `Celebrate`.
        if (task && !task->taskCompleted) {
            hasWork = true;
            isWorking = isWorking || task->IsActionPointerUnderMe();
        }
    }
    if (!hasWork) {
        Celebrate();
    } else if (isWorking) {
        UnPauseSound();
    } else if ((timeOut_ += Time::Delta()) >= soundTimeOut) {
        PauseSound();
    }
}

void WaitTaskHelper::Celebrate() {
    Sfx::Stop(gamePlaySound);
    if (availableParticles) {
        PlayParticles();
        // Ends the updates, so the particles are played once; `Active` is false from here on.
        SetEnabled(false);
    }
}

void WaitTaskHelper::PlayParticles() {
    if (availableParticles) {
        availableParticles->Play();
        Sfx::Play(SoundManager::SharedSounds::shine_1);
    }
}

void WaitTaskHelper::PauseSound() {
    if (gamePlaySound) {
        gamePlaySound->Pause();
    }
}

void WaitTaskHelper::UnPauseSound() {
    // Without this reset, separate short breaks would add up to a pause.
    timeOut_ = 0;
    if (gamePlaySound) {
        gamePlaySound->Resume();
    }
}

} // namespace wenla
