/// The player sets one gem, and the others follow it round the piece by themselves.
#pragma once

#include "engine/scene/component.h"
#include "minigames/tasks/items/items_handle_task.h"

namespace wenla {

class ParticleEffect;
class SoundEmitter;

/// They appear over most of `endCurePlayTime`.
class GemsToDecoration final : public ItemsHandleTask {
public:
    Ref<SoundEmitter> putGemSound;

    static void Describe(TypeTable<GemsToDecoration>& type);

private:
    void CheckZone() override;
    void HandleItem(SceneObject& item) override;
    Routine RevealTheRest();
};

/// Starts a glitter once any of its children, the stones, is shown.
class BraceletStoneParticlesActivator final : public Component {
public:
    Ref<ParticleEffect> particles;

    static void Describe(TypeTable<BraceletStoneParticlesActivator>& type);

private:
    void OnEnabled() override;
    void OnStart() override { stones_ = Owner().Children(); }
    void OnUpdate() override;

    std::vector<Ref<SceneObject>> stones_;
    bool activated_ = false;
};

} // namespace wenla
