/*
 * Draws an achievement's progress on the gift box and lets a tap through only while that
 * achievement is filled. SetUpBox prepares the look and HideBox fades it away and deactivates the
 * object, so the caller has to activate it again for the next achievement.
 */
#include "story/rewards/room/reward_box.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"
#include "story/rewards/achievement_data_base.h"

namespace wenla {

void RewardBox::Describe(TypeTable<RewardBox>& type) {
    type.Field("openBox", &RewardBox::openBox)
        .Required("closeBox", &RewardBox::closeBox)
        .Required("progress", &RewardBox::progress)
        .Required("progressMask", &RewardBox::progressMask)
        .Required("progressMaskDefaultPosition", &RewardBox::progressMaskDefaultPosition)
        .Field("OnObtain", &RewardBox::OnObtain)
        .State("canObtain", &RewardBox::canObtain_);
}

void RewardBox::SetUpBox(int achievementID) {
    const AchievementDataBase& achievements = AchievementDataBase::Instance();
    // A fade still running would go on lowering the alpha set below, and would deactivate the box
    // when it ended.
    hiding_.Kill();
    closeBox->SetAlpha(1);
    canObtain_ = achievements.GetAchievementStatus(achievementID) == AchievementStatus::Filled;
    // From a default x of -200, a quarter complete puts the mask at -150, and complete puts it at
    // 0.
    progressMask->SetLocalPosition(Lerp(progressMaskDefaultPosition->LocalPosition(), {},
                                        achievements.GetPercentComplete(achievementID)));
    progress->SetActive(!canObtain_);
}

void RewardBox::HideBox(Callback<> onComplete) {
    constexpr float kFadeSeconds = 1;
    progress->SetActive(false);
    hiding_ = Tweens::Fade(*closeBox, 0, kFadeSeconds)
                  .OnComplete(*this, [this] { Owner().SetActive(false); })
                  .OnComplete(std::move(onComplete));
}

void RewardBox::OnPointerClick(const PointerEvent&) {
    if (canObtain_) {
        OnObtain.Raise();
    }
}

} // namespace wenla
