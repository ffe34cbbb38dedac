/*
 * Presents a reward in three ways that share Present and differ in growing time, easing, ribbon
 * delay and particles. Running animations are kept in tweens_ so that closing can stop them, and
 * tapsToCloseWindow_ decides whether a tap closes the panel yet.
 */
#include "story/rewards/room/reward_item_panel.h"

#include "engine/audio/sound_emitter.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "shell/sound/sfx.h"
#include "shell/util/set_all_active.h"
#include "story/rewards/room/i_reward_in_room.h"

namespace wenla {

namespace {

constexpr int kTapsToSkip = 3;
constexpr float kNewRewardSeconds = 3;
constexpr float kStickerSeconds = 1;
constexpr float kTrophySeconds = 0.5f;
constexpr float kLateRibbon = 1.5f;
constexpr float kEarlyRibbon = 0.1f;
constexpr float kRibbonSeconds = 1;

} // namespace

void RewardItemPanel::Describe(TypeTable<RewardItemPanel>& type) {
    type.Required("rewardReceivingSpace", &RewardItemPanel::rewardReceivingSpace)
        .Required("blackScreen", &RewardItemPanel::blackScreen)
        .Required("itemImage", &RewardItemPanel::itemImage)
        .Required("lenta", &RewardItemPanel::lenta)
        .Required("lentaText", &RewardItemPanel::lentaText)
        .Required("unlockParticles", &RewardItemPanel::unlockParticles)
        .Required("idleRewardParticles", &RewardItemPanel::idleRewardParticles)
        .Field("rewardSound", &RewardItemPanel::rewardSound)
        .Field("lentaSound", &RewardItemPanel::lentaSound)
        .Operation("CloseAllPanels", &RewardItemPanel::CloseAllPanels);
}

void RewardItemPanel::ReceiveReward(const IRewardInRoom& reward, Callback<> onComplete) {
    onCompleteReceive_ = std::move(onComplete);
    // Taps count down 2, 1, 0 and the third closes. Once the icon has grown, Present sets the
    // count to 0 and a single tap is enough.
    tapsToCloseWindow_ = kTapsToSkip;
    Present(reward, kNewRewardSeconds, Ease::OutElastic, kLateRibbon);
    unlockParticles->SetActive(true);
    Sfx::Play(rewardSound);
}

// Sets no tap count: it is still 0 from the last closing, so the first tap closes.
void RewardItemPanel::ShowReward(const IRewardInRoom& reward) {
    Present(reward, kStickerSeconds, Ease::OutSine, kLateRibbon);
}

void RewardItemPanel::ShowActiveReward(const IRewardInRoom& reward) {
    Present(reward, kTrophySeconds, Ease::OutSine, kEarlyRibbon);
    idleRewardParticles->SetActive(true);
}

void RewardItemPanel::Present(const IRewardInRoom& reward, float growSeconds, Ease ease, float ribbonDelay) {
    SceneObject& icon = itemImage->Owner();
    itemImage->sprite = reward.GetIcon();
    // Shrunk to nothing before it is activated, so that it never shows at full size first.
    icon.SetLocalScale({});
    // The ribbon is left out, because ShowRibbon decides on it by the description.
    SetAllActive({Owner(), rewardReceivingSpace, blackScreen, icon}, true);
    tweens_.push_back(Tweens::Scale(icon, 1, growSeconds).WithEase(ease).OnComplete(*this, [this] {
        tapsToCloseWindow_ = 0;
    }));
    ShowRibbon(reward.GetDescription(), ribbonDelay);
}

void RewardItemPanel::ShowRibbon(const std::string& description, float delay) {
    lenta->SetActive(!description.empty());
    if (description.empty()) {
        return;
    }
    lentaText->SetText(description);
    lenta->SetLocalScale({});
    // For a new reward the sound comes after 1.5 seconds and the ribbon is full at 2.5; for a
    // trophy, at 0.1 and 1.1. The sound is part of the sequence, so closing early silences it too.
    tweens_.push_back(Tweens::Sequence()
                          .ThenWait(delay)
                          .ThenCall(*this, [this] { Sfx::Play(lentaSound); })
                          .Then(Tweens::Scale(*lenta, 1, kRibbonSeconds).WithEase(Ease::OutElastic)));
}

void RewardItemPanel::CloseAllPanels() {
    tapsToCloseWindow_ = Max(0, tapsToCloseWindow_ - 1);
    if (tapsToCloseWindow_ > 0) {
        return;
    }
    // Without this, a growing tween left over from one reward could reset the tap count of the
    // next, and a late ribbon would still play its sound.
    for (const Tween& tween : std::exchange(tweens_, {})) {
        tween.Kill();
    }
    SetAllActive(
        {rewardReceivingSpace, itemImage->Owner(), lenta, blackScreen, unlockParticles, idleRewardParticles},
        false);
    // The member is emptied before the call, so the callback runs once and may itself start
    // another reward.
    std::exchange(onCompleteReceive_, {})();
}

} // namespace wenla
