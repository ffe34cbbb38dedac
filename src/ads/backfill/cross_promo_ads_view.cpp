/*
 * Chooses and shows the cross-promotion windows. A full-screen format takes one random window of
 * its type and pauses the banner until that window closes, while the banner format shows its
 * windows directly. The view keeps no record of what is open and instead asks whether a window's
 * owner is active. The dimmed backdrop is separate, handled by EnableDummy and DisableDummy.
 */
#include "ads/backfill/cross_promo_ads_view.h"

#include "ads/backfill/animate.h"
#include "ads/i_ads_service.h"
#include "ads/layout/cross_promo_ads_banner.h"
#include "engine/core/random.h"
#include "engine/input/screen.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"

namespace wenla {

namespace {

constexpr float kDimSeconds = 0.2f;
constexpr float kDimAlpha = 0.5f;

} // namespace

void CrossPromoBtnColor::Describe(TypeTable<CrossPromoBtnColor>& type) {
    type.Required("storeId", &CrossPromoBtnColor::storeId).Required("clr", &CrossPromoBtnColor::clr);
}

void CrossPromoAdsView::Describe(TypeTable<CrossPromoAdsView>& type) {
    type.Field("colors", &CrossPromoAdsView::colors)
        .Field("adsWindows", &CrossPromoAdsView::adsWindows)
        .Required("dummyBg", &CrossPromoAdsView::dummyBg)
        .Required("dummyCanvas", &CrossPromoAdsView::dummyCanvas)
        .Inject(&CrossPromoAdsView::adsService_)
        .Operation("EnableDummy", &CrossPromoAdsView::EnableDummy)
        .Operation("DisableDummy", &CrossPromoAdsView::DisableDummy);
}

Color CrossPromoAdsView::BtnColor() const {
    for (const CrossPromoBtnColor& entry : colors) {
        if (entry.storeId == TargetStore::StoreId()) {
            return entry.clr;
        }
    }
    return Color::White();
}

void CrossPromoAdsView::Init() const {
    for (const Ref<CrossPromoAdsWindow>& window : adsWindows) {
        window->SetBtnColor(BtnColor());
    }
}

// A window without an app is left out, so a format may have windows and still nothing to show.
std::vector<Ref<CrossPromoAdsWindow>> CrossPromoAdsView::WindowsFor(AdsType type) const {
    std::vector<Ref<CrossPromoAdsWindow>> windows = adsWindows;
    std::erase_if(windows, [&](const auto& window) { return window->adsType != type || !window->HasApp(); });
    return windows;
}

Ref<CrossPromoAdsWindow> CrossPromoAdsView::ActiveWindow(AdsType type) const {
    for (const Ref<CrossPromoAdsWindow>& window : adsWindows) {
        if (window->adsType == type && window->Owner().IsActiveInWorld()) {
            return window;
        }
    }
    return {};
}

void CrossPromoAdsView::ShowFullScreen(AdsType type, Callback<bool> onClose) {
    const std::vector<Ref<CrossPromoAdsWindow>> windows = WindowsFor(type);
    // Answered before the banner is paused, as there would be no window whose close could resume
    // it.
    if (windows.empty()) {
        onClose(false);
        return;
    }
    adsService_->Pause(AdsType::Banner, *this);
    // The banner is resumed before the caller gets its answer. Only this view's own pause is
    // lifted, so the banner stays hidden while another suspender holds it.
    const auto resumeAndAnswer = [this, onClose = std::move(onClose)](bool watched) {
        adsService_->Resume(AdsType::Banner, *this);
        onClose(watched);
    };
    CrossPromoAdsWindow& window = *windows[Random::Int(0, Count(windows))];
    window.Init({}, {*this, resumeAndAnswer});
    window.Show();
}

void CrossPromoAdsView::ShowBanner() const {
    for (const Ref<CrossPromoAdsWindow>& window : WindowsFor(AdsType::Banner)) {
        if (window->Name().ends_with("_Top")) {
            window->Init({}, {});
            window->Show();
        }
    }
}

void CrossPromoAdsView::HideBanner() const {
    // Relies on Close making the window's owner inactive; otherwise the same window would be found
    // again and the loop would not end.
    while (const Ref<CrossPromoAdsWindow> window = ActiveWindow(AdsType::Banner)) {
        window->Close();
    }
}

Vec2 CrossPromoAdsView::GetBannerSize() const {
    const Ref<CrossPromoAdsWindow> window = ActiveWindow(AdsType::Banner);
    if (!window) {
        return {};
    }
    return {Screen::Size().x,
            window->Owner().FindBelow<CrossPromoAdsBannerSize>(Search::IncludeInactive)->GetBannerSize().y};
}

void CrossPromoAdsView::EnableDummy() {
    // Ends a running fade first, so that two routines do not write the alpha in turn, and the new
    // one starts from 0.
    DisableDummy();
    dummyCanvas->SetActive(true);
    // Real time keeps the fade going while game time stands still. Halfway through, the alpha is
    // 0.5 * 0.5 = 0.25.
    dimming_ = StartRoutine(Animate::DoRealTime(
        kDimSeconds, [this](float, float progress) { dummyBg->SetAlpha(kDimAlpha * progress); }));
}

void CrossPromoAdsView::DisableDummy() {
    dimming_.Stop();
    dummyBg->SetAlpha(0);
    dummyCanvas->SetActive(false);
}

} // namespace wenla
