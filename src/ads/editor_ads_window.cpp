/*
 * Runs a pretend ad from its opening to its closing report. Init has to store the two callbacks
 * first; enabling the object then locks the close button for the interstitial and reward formats
 * until FillBar has finished. Close and Skip both end in Finish, while a click on the link is
 * reported through its own callback and leaves the window open.
 */
#include "ads/editor_ads_window.h"

#include "ads/backfill/animate.h"
#include "engine/device/device.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_text.h"

namespace wenla {

namespace {

constexpr float kRewardSeconds = 2;
constexpr float kInterstitialSeconds = 0.75f;
constexpr Color kPressedLink = Color::Rgb(0x0000FF);
constexpr float kLinkHoldSeconds = 0.25f;
constexpr float kLinkFadeSeconds = 0.1f;

} // namespace

void EditorAdsWindow::Describe(TypeTable<EditorAdsWindow>& type) {
    type.Field("adsType", &EditorAdsWindow::adsType)
        .Required("progressBar", &EditorAdsWindow::progressBar)
        .Required("closeButton", &EditorAdsWindow::closeButton)
        .Required("linkText", &EditorAdsWindow::linkText)
        .Field("url", &EditorAdsWindow::url)
        .Operation("Show", &EditorAdsWindow::Show)
        .Operation("Close", &EditorAdsWindow::Close)
        .Operation("Skip", &EditorAdsWindow::Skip)
        .Operation("OnLinkClick", &EditorAdsWindow::OnLinkClick);
}

void EditorAdsWindow::Init(Callback<> onLinkClick, Callback<bool> onClose) {
    onLinkClick_ = std::move(onLinkClick);
    onClose_ = std::move(onClose);
}

void EditorAdsWindow::OnEnabled() {
    if (adsType == AdsType::Interstitial || adsType == AdsType::Reward) {
        // Finish only deactivates the object, so the lock and the bar start afresh each time it is
        // enabled.
        closeButton->interactable = false;
        StartRoutine(FillBar(adsType == AdsType::Reward ? kRewardSeconds : kInterstitialSeconds));
    }
}

Routine EditorAdsWindow::FillBar(float seconds) {
    co_await Animate::DoRealTime(seconds, [this](float, float share) {
        progressBar->SetLocalScale(progressBar->LocalScale().WithX(share));
    });
    closeButton->interactable = true;
}

void EditorAdsWindow::Finish(bool watched) {
    // Hidden before the callback, so a handler that shows the window again is not undone here.
    Owner().SetActive(false);
    onClose_(watched);
}

void EditorAdsWindow::OnLinkClick() {
    linkText->SetColor(kPressedLink);
    // The pressed colour holds for 0.25 seconds and fades over 0.1, in real time, so a stopped
    // game clock does not freeze it.
    Tweens::Tint(*linkText, Color::Black(), kLinkFadeSeconds)
        .After(kLinkHoldSeconds)
        .WithEase(Ease::Linear)
        .InRealTime();
    Device::OpenLink(url);
    onLinkClick_();
}

} // namespace wenla
