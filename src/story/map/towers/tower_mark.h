/// The pin above a tower: its number, its lock, its name, and how far its download has come.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace wenla {

namespace AddressableLoading {
class LoadingOperation;
} // namespace AddressableLoading
using AddressableLoading::LoadingOperation;

class Animator;
class ParticleEffect;
class Sprite;
class SpriteRenderer;
class Tower;
class UiText;

class TowerMark : public Component {
public:
    /// The pin as a whole.
    Ref<SceneObject> markIndicator;
    Ref<SpriteRenderer> markSprite;
    Ref<Sprite> availableSprite;
    Ref<Sprite> inAvailableSprite;
    Ref<UiText> number;
    /// Holds the name's text; shown while the tower is selected.
    Ref<SceneObject> textSheet;
    Ref<ParticleEffect> availableParticlesTemplate;
    /// Its state "Open" must report its end to an `AnimationCallBackHandler`.
    Ref<Animator> animator;

    /// Stands in for `markSprite` during a download, uncovered from the bottom by the mask.
    Ref<SpriteRenderer> downloadMark;
    Ref<SceneObject> maskDowloadProgress;
    Ref<UiText> loadingProgressText;
    Ref<SceneObject> failedImage;

    Ref<Tower> myTower;

    void Init(Tower& tower);
    bool isHidden() const { return !markIndicator->IsActive(); }
    /// Shows `position` + 1.
    void SetNumber(int position) const;
    void EnableText(bool shown) const { textSheet->SetActive(shown); }
    void ChangeSprite(bool open) const;
    void UnlockAnimation(Callback<> onComplete);
    void HideMark(Callback<> onComplete = {});
    void ShowMark();
    /// Ignores none.
    void StartTrackLoadingOperation(const Ref<LoadingOperation>& operation);

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<TowerMark>& type);

protected:
    /// Slides `mask` up over `sign`, from wholly below it at 0.
    static void Uncover(SceneObject& mask, const SpriteRenderer& sign, float share);

private:
    void OnUpdate() override;
    void ShowDownload(bool downloading) const;
    void StopTracking();

    Ref<LoadingOperation> trackedLoadingOperation_;
    Tween hiding_;
};

/// Also shows how full its tower's achievement is.
class RewardTowerMark final : public TowerMark {
public:
    Ref<SpriteRenderer> rewardIndicator;
    Ref<SceneObject> rewardIndicatorMask;
    Ref<SceneObject> readyToClaimEffects;

    void SetRewardIndicator(float progress) const {
        Uncover(*rewardIndicatorMask, *rewardIndicator, progress);
    }
    void ActivateReadyToClaimEffects(bool active) const { readyToClaimEffects->SetActive(active); }

    static void Describe(TypeTable<RewardTowerMark>& type);
};

} // namespace wenla
