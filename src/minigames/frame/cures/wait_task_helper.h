/// Looks after the tasks of one stage: starts them, sounds while they are worked on, and celebrates.
#pragma once

#include "engine/scene/component.h"
#include "minigames/frame/table/sequence_drop_list.h"

namespace wenla {

class HintableSceneObject;
class ParticleEffect;
class SoundEmitter;
class WaitTaskWithParts;

class WaitTaskHelper final : public Component, public ISequenceCorresponding {
public:
    SequenceDropList sequenceID;
    std::vector<Ref<WaitTaskWithParts>> myTasks;
    bool forceStartTasks = false;
    Ref<ParticleEffect> availableParticles;
    Ref<HintableSceneObject> hintOnStart;
    /// A loop, which pauses `soundTimeOut` seconds after the tool has left the tasks.
    Ref<SoundEmitter> gamePlaySound;
    float soundTimeOut = 2;

    const std::string& SequenceID() const override { return sequenceID.id; }
    void SetSequenceID(const std::string& id) override { sequenceID.id = id; }
    bool Active() const { return activated_ && IsEnabled(); }

    void StartTasks();
    void PlayParticles();
    void PauseSound();
    void UnPauseSound();

    static void Describe(TypeTable<WaitTaskHelper>& type);

private:
    void OnWake() override;
    void OnUpdate() override;
    void Celebrate();

    float timeOut_ = 0;
    bool activated_ = false;
};

} // namespace wenla
