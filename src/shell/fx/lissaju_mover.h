/// Leads an object round a Lissajous figure: an ellipse, a figure of eight, and so on.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class LissajuMover final : public Component {
public:
    Ref<SceneObject> movingObject;
    /// Seconds for one round.
    float loopingTime = 1;
    // How far it swings along x and along y, and how often in a round.
    float Ax = 0;
    float By = 0;
    float wx = 1;
    float wy = 1;
    /// Kept for the editor; the figure's size is `Ax` and `By` alone.
    float amplitudeMulti = 1;
    /// How far x leads, in radians.
    float delta = kPi / 2;

    /// From the start of the figure; 0 stops it, as does disabling it.
    void RunAnimation(int run);

    static void Describe(TypeTable<LissajuMover>& type);

private:
    void OnEnabled() override { round_ = 0; }
    void OnDisabled() override { RunAnimation(0); }
    void OnFixedStep() override;

    bool isMoving_ = false;
    float round_ = 0;
};

} // namespace wenla
