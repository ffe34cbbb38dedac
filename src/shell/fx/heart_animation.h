/// Shows a heart once its particles have died away.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class ParticleEffect;

class HeartAnimation final : public Component {
public:
    Ref<ParticleEffect> particles;
    Ref<SceneObject> heart;

    void StartAnimation(Callback<> onFinish = {});

    static void Describe(TypeTable<HeartAnimation>& type);

private:
    void OnWake() override;
    void ShowHeart();

    Callback<> particleStopCallBack_;
};

} // namespace wenla
