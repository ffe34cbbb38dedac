/// Done by holding a tool on one spot for a while.
#pragma once

#include "minigames/tasks/counted_task.h"

namespace wenla {

class ParticleEffect;
class SoundEmitter;

/// It leaves its stage's count as the scene has it.
class NailTask final : public CountedTask {
public:
    /// Seconds of contact in all.
    float timeToComplete = 0;
    // Played at each tick.
    Ref<ParticleEffect> particles;
    Ref<SoundEmitter> touchSound;

    void StartCure(Callback<> onResult) override;
    void EndTask() override;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<NailTask>& type);

private:
    void OnUpdate() override { CheckZone(); }
    void CheckZone();
    void OnChecked();

    float timeToPass_ = 0;
};

} // namespace wenla
