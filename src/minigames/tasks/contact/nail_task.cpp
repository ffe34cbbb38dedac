/*
 * Adds up the time a tool spends at work on the spot. Each slice of timeToComplete that passes
 * promotes the first part by one, with particles and sound, and the task ends when nothing of that
 * part remains. Lifting the tool pauses the countdown without resetting it.
 */
#include "minigames/tasks/contact/nail_task.h"

#include "engine/audio/sound_emitter.h"
#include "engine/core/clock.h"
#include "engine/render/particle_effect.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "minigames/frame/cures/wait_task_with_parts.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/tasks/task_rules.h"
#include "shell/sound/sfx.h"

namespace wenla {

void NailTask::Describe(TypeTable<NailTask>& type) {
    type.Base<WaitTaskWithParts>()
        .Field("timeToComplete", &NailTask::timeToComplete)
        .Field("particles", &NailTask::particles)
        .Field("touchSound", &NailTask::touchSound);
}

void NailTask::Validate(ContentCheck& check) const {
    ExpectArea(*this, check);
    ExpectPartCounts(check);
    check.Expect(timeToComplete > 0, "timeToComplete must be above 0");
}

void NailTask::StartCure(Callback<> onResult) {
    if (active) {
        return;
    }
    Accept(std::move(onResult), mGWT().GetActiveGIOnS());
    timeToPass_ = SliceOf(timeToComplete);
    Run(mGWT());
}

void NailTask::CheckZone() {
    if (!IsBeingWorkedOn()) {
        return;
    }
    timeToPass_ -= Time::Delta();
    if (timeToPass_ <= 0) {
        // Added, not assigned, so that the overrun shortens the next slice: with slices of 0.5,
        // ending at -0.05 leaves 0.45. At most one tick comes from a frame.
        timeToPass_ += SliceOf(timeToComplete);
        OnChecked();
    }
}

void NailTask::OnChecked() {
    Promote(0, 1);
    if (particles) {
        particles->Play();
    }
    Sfx::Play(touchSound, /*dontRestart=*/true);
    if (FirstPart().PartRemains() <= 0) {
        EndTask();
    }
}

void NailTask::EndTask() {
    // The base class finishes the task before the objects are destroyed.
    WaitTaskWithParts::EndTask();
    DestroyObjectsOnExit();
}

} // namespace wenla
