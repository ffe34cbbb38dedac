/// The hair blows away from the dryer, and each second of it counts a part.
#pragma once

#include "minigames/frame/cures/cure.h"

namespace wenla {

class Animator;
class SoundEmitter;

/// It runs for as long as the table says that its stage has started, so the dryer's `OnPlayerPress` must
/// call the table's `PlayerStartCure`.
class FanHair final : public Cure {
public:
    /// With the parameter "direction", from -1 to 1. When not set, the next hair is shown and blows.
    Ref<Animator> blendAnimator;
    Ref<SoundEmitter> fanSound;
    /// The dryer's drag copy when it was taken up.
    Ref<SceneObject> inHandObj;

    void DoCure(Callback<> onResult) override;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<FanHair>& type);

private:
    Routine Drying();
    void Blow(float direction) const;

    TaskHandle drying_;
    Vec2 middleFace_;
};

} // namespace wenla
