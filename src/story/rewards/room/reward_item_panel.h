/// Presents one trophy or sticker over the whole room, with its description on a ribbon.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace wenla {

class IRewardInRoom;
class SoundEmitter;
class UiImage;
class UiText;

class RewardItemPanel final : public Component {
public:
    Ref<SceneObject> rewardReceivingSpace;
    Ref<SceneObject> blackScreen;
    Ref<UiImage> itemImage;
    /// The ribbon.
    Ref<SceneObject> lenta;
    Ref<UiText> lentaText;
    Ref<SceneObject> unlockParticles;
    Ref<SceneObject> idleRewardParticles;
    Ref<SoundEmitter> rewardSound;
    Ref<SoundEmitter> lentaSound;

    /// A reward that has just been won. `onComplete` follows the closing.
    void ReceiveReward(const IRewardInRoom& reward, Callback<> onComplete);
    /// A sticker that was tapped.
    void ShowReward(const IRewardInRoom& reward);
    /// A trophy that was tapped.
    void ShowActiveReward(const IRewardInRoom& reward);
    /// A tap. It takes three while a new reward is still growing, so that nobody misses it by accident.
    void CloseAllPanels();

    static void Describe(TypeTable<RewardItemPanel>& type);

private:
    void Present(const IRewardInRoom& reward, float growSeconds, Ease ease, float ribbonDelay);
    void ShowRibbon(const std::string& description, float delay);

    std::vector<Tween> tweens_;
    Callback<> onCompleteReceive_;
    int tapsToCloseWindow_ = 0;
};

} // namespace wenla
