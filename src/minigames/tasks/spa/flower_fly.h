/// Flowers that jump into a bowl, one a press, and the towel that is then steamed over them.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace wenla {

class FrameScrollItems;
class SoundEmitter;
class Tween;

/// The tray is frozen from the first flower until the towel has landed.
class FlowerFly final : public Component {
public:
    /// In the order in which they jump.
    std::vector<Ref<SceneObject>> flowers;
    Ref<SceneObject> endPoint;
    // Of every jump, the towel's too.
    float jumpPower = 1;
    int jumpCount = 1;
    float duration = 1;
    /// The bowl moves there to meet the towel.
    Ref<SceneObject> tableMiddlePoint;
    Ref<SceneObject> bowlPlate;
    Ref<SceneObject> placeForTowel;
    Ref<SceneObject> towelGO;
    Ref<SoundEmitter> putSound;
    Ref<FrameScrollItems> frameScroll;
    Event<> oneJumpEnd;
    Event<> onAllJumpEnd;
    Event<> onSteamTowelReady;

    /// Flowers sent, and flowers landed.
    int countReady = 0;
    int finished = 0;
    bool loaded = false;
    bool jumpFlowersEnd = false;
    bool taskStart = false;
    bool taskEnd = false;

    /// Sends the next flower.
    void PressButton();
    /// Only once, and only after the last flower has landed.
    void PressOnTowel();
    void HideFlowers();
    void WaitLoad() { loaded = true; }
    void JumpEnd();

    static void Describe(TypeTable<FlowerFly>& type);

private:
    void OnStart() override;
    Tween JumpTo(SceneObject& jumper, const SceneObject& place) const;
    void OneJumpEnd();
    void TowelLanded();
};

} // namespace wenla
