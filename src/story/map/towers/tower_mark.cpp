/*
 * Draws a tower's state on the map: number, name, open or closed sprite, and the progress of a
 * download. The sprite and the download sign exclude each other, and ShowDownload switches them as
 * a pair. An operation is tracked from StartTrackLoadingOperation until StopTracking, and OnUpdate
 * redraws it meanwhile. Init must come first, because the unlock animation and StopTracking rely
 * on myTower.
 */
#include "story/map/towers/tower_mark.h"

#include "engine/animation/animator.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_text.h"
#include "shell/content/download_manager.h"
#include "shell/fx/animation_call_back_handler.h"
#include "shell/sound/sfx.h"
#include "story/engine/location.h"
#include "story/map/towers/tower.h"

namespace wenla {

using AddressableLoading::DownloadManager;
using AddressableLoading::LoadingOperation;

namespace {

constexpr float kHideSeconds = 0.5f;
constexpr int kWholePercent = 100;
constexpr const char* kOpenState = "Open";

} // namespace

void TowerMark::Describe(TypeTable<TowerMark>& type) {
    type.Required("markIndicator", &TowerMark::markIndicator)
        .Required("markSprite", &TowerMark::markSprite)
        .Field("availableSprite", &TowerMark::availableSprite)
        .Field("inAvailableSprite", &TowerMark::inAvailableSprite)
        .Required("number", &TowerMark::number)
        .Required("textSheet", &TowerMark::textSheet)
        .Required("availableParticlesTemplate", &TowerMark::availableParticlesTemplate)
        .Required("animator", &TowerMark::animator)
        .Required("downloadMark", &TowerMark::downloadMark)
        .Required("maskDowloadProgress", &TowerMark::maskDowloadProgress)
        .Required("loadingProgressText", &TowerMark::loadingProgressText)
        .Required("failedImage", &TowerMark::failedImage)
        .State("isHidden", &TowerMark::isHidden);
}

void TowerMark::Validate(ContentCheck& check) const {
    animator->ExpectStates(check, {kOpenState});
    check.Expect(!!animator->Get<AnimationCallBackHandler>(),
                 "its animator needs an AnimationCallBackHandler");
    check.Expect(!!textSheet->FindBelow<UiText>(Search::IncludeInactive), "its textSheet needs a text");
}

void TowerMark::Init(Tower& tower) {
    myTower = tower;
    markIndicator->SetActive(true);
    // The name shows only while the tower is selected, so its text may well be inactive now; the
    // search has to include such objects.
    UiText& label = *textSheet->FindBelow<UiText>(Search::IncludeInactive);
    if (const Term& name = tower.correspondingLocation->locationName) {
        label.SetTerm(name);
    } else {
        label.SetText(tower.Name());
    }
}

void TowerMark::SetNumber(int position) const {
    // Positions count from 0 and the signs from 1, so position 4 reads "5".
    number->SetText(std::to_string(position + 1));
}

void TowerMark::ChangeSprite(bool open) const {
    markSprite->sprite = open ? availableSprite : inAvailableSprite;
}

void TowerMark::UnlockAnimation(Callback<> onComplete) {
    // Brings back the sprite that a download sign may have replaced; otherwise the open sprite set
    // below would stay out of sight.
    ShowDownload(false);
    World::Instantiate(*availableParticlesTemplate, isHidden() ? myTower->Owner() : Owner()).Play();
    Sfx::Play(SoundManager::SharedSounds::shine_1);
    ChangeSprite(true);
    // An inactive animator would not reach "OpenMark", so completion is reported at once. Without
    // that, the tower's InUnlockAnimation could stay true and the map would go on refusing taps.
    if (animator->Owner().IsActiveInWorld()) {
        animator->Get<AnimationCallBackHandler>()->SetNextActionCallBack("OpenMark", std::move(onComplete));
    } else {
        onComplete();
    }
    animator->Play(kOpenState);
    animator->SetBool("IsOpen", true);
}

void TowerMark::HideMark(Callback<> onComplete) {
    const auto finish = [this] {
        // The tween ends at scale 0, so full size is restored for the next time the indicator is
        // shown.
        markIndicator->SetLocalScale(Vec2::All(1));
        markIndicator->SetActive(false);
    };
    // An earlier hide is ended first, so that two tweens do not scale the indicator at once.
    hiding_.Complete();
    hiding_ = Tweens::Scale(*markIndicator, 0, kHideSeconds)
                  .WithEase(Ease::InBack)
                  .OnComplete(*this, finish)
                  .OnComplete(std::move(onComplete));
}

void TowerMark::ShowMark() {
    // Must come before the two lines below: a hide still running would shrink the indicator and
    // switch it off again.
    hiding_.Complete();
    markIndicator->SetLocalScale(Vec2::All(1));
    markIndicator->SetActive(true);
    // A mark shown again in the middle of a download returns to the download sign and not to its
    // sprite.
    ShowDownload(!!trackedLoadingOperation_);
}

void TowerMark::ShowDownload(bool downloading) const {
    downloadMark->Owner().SetActive(downloading);
    markSprite->Owner().SetActive(!downloading);
}

void TowerMark::Uncover(SceneObject& mask, const SpriteRenderer& sign, float share) {
    // Share 0 puts the mask a full sign height below zero, and share 1 puts it at zero. With a
    // height of 2, a share of 0.25 gives y = -1.5.
    mask.SetLocalPosition(mask.LocalPosition().WithY(Lerp(-sign.LocalBounds().Height(), 0.f, share)));
}

void TowerMark::StartTrackLoadingOperation(const Ref<LoadingOperation>& operation) {
    // Callers may pass on whatever the download manager returns: null and finished operations
    // leave the mark as it is.
    if (!operation || operation->IsDone()) {
        return;
    }
    if (isHidden()) {
        DownloadManager::Instance->ShowProgress(*operation);
    }
    trackedLoadingOperation_ = operation;
    operation->OnComplete.AddOnce(*this, &TowerMark::StopTracking);
    ShowDownload(true);
    // Draws the current progress at once, so the sign does not appear with the mask and text of an
    // earlier download.
    OnUpdate();
}

void TowerMark::OnUpdate() {
    if (!trackedLoadingOperation_) {
        // The player may have given the download up.
        if (downloadMark->Owner().IsActive()) {
            StopTracking();
        }
        return;
    }
    // A failed operation stays tracked. The mask and the text keep their last values, and drawing
    // resumes if HasFailed turns false again.
    const bool failed = trackedLoadingOperation_->HasFailed();
    failedImage->SetActive(failed);
    if (!failed) {
        const float progress = trackedLoadingOperation_->GetProgress();
        // Truncated, not rounded: 0.999 reads 99, and "ok" waits until the product reaches 100.
        const int percent = TruncateToInt(progress * kWholePercent);
        Uncover(*maskDowloadProgress, *downloadMark, progress);
        loadingProgressText->SetText(percent == kWholePercent ? "ok" : std::to_string(percent));
    }
}

void TowerMark::StopTracking() {
    // The field is emptied before the listener is removed, so a repeated call finds null and
    // merely restores the sprite.
    if (const Ref<LoadingOperation> operation = std::exchange(trackedLoadingOperation_, nullptr)) {
        operation->OnComplete.Remove(*this);
    }
    ShowDownload(false);
    // Asked afresh, because the tower may have opened or closed while the download sign stood in
    // for the sprite.
    ChangeSprite(myTower->IsOpen());
}

void RewardTowerMark::Describe(TypeTable<RewardTowerMark>& type) {
    type.Base<TowerMark>()
        .Required("rewardIndicator", &RewardTowerMark::rewardIndicator)
        .Required("rewardIndicatorMask", &RewardTowerMark::rewardIndicatorMask)
        .Required("readyToClaimEffects", &RewardTowerMark::readyToClaimEffects);
}

} // namespace wenla
