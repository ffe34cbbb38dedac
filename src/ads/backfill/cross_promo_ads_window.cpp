/*
 * Loads the pictures and name of one promoted app and runs the window that shows them. `Init` must
 * come first: it stores the callbacks that `End` and `OnLinkClick` call, and through `HasApp`
 * fills the config that gives the picture addresses, link and name. `Show` then activates the
 * owner, and the full-screen window fades in and counts down to its close button. `Close` and
 * `Skip` both finish in `End`, which uses up `onClose`, so another showing needs a new `Init`.
 */
#include "ads/backfill/cross_promo_ads_window.h"

#include "ads/backfill/animate.h"
#include "ads/backfill/cross_promo_localizator.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/render/sprite.h"
#include "engine/tween/ease.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "frame/config/app_config_provider.h"
#include "frame/util/json_resource.h"

namespace wenla {

namespace {

constexpr std::string_view kFolder = "AppConfig/BackFill/";
constexpr const char* kMakersPage = "https://www.example.org";

constexpr float kFadeInSeconds = 0.2f;
constexpr float kBackgroundAlpha = 0.92f;
constexpr float kRunningBarAlpha = 0.5f;
constexpr float kBarFadeSeconds = 1;
constexpr float kCloseGrowSeconds = 0.5f;
constexpr float kPlainSeconds = 3;
constexpr float kSkippableRewardSeconds = 5;
constexpr float kRewardSeconds = 10;

} // namespace

void PromoPicture::Describe(TypeTable<PromoPicture>& type) {
    type.Required("sprite", &PromoPicture::sprite);
}

void GraphicsImageType::Describe(TypeTable<GraphicsImageType>& type) {
    type.Required("image", &GraphicsImageType::image)
        .Required("graphicsType", &GraphicsImageType::graphicsType);
}

void CrossPromoAdsWindow::Describe(TypeTable<CrossPromoAdsWindow>& type) {
    type.Required("adsType", &CrossPromoAdsWindow::adsType)
        .Field("graphicsImageTypes", &CrossPromoAdsWindow::graphicsImageTypes)
        .Field("linkButton", &CrossPromoAdsWindow::linkButton)
        .Inject(&CrossPromoAdsWindow::appConfigProvider_)
        .Operation("Close", &CrossPromoAdsWindow::Close)
        .Operation("Skip", &CrossPromoAdsWindow::Skip)
        .Operation("OnLinkClick", &CrossPromoAdsWindow::OnLinkClick);
}

// While the optional is empty, each call reads the config again; once it is filled, the id is no
// longer looked at.
bool CrossPromoAdsWindow::HasApp() {
    if (!crossPromoAppConfig_) {
        const std::string app = appConfigProvider_->AppConfig().CrossPromoConfig.BackFillAppId();
        crossPromoAppConfig_ = ReadJsonResource<AppConfig>(Format("{}{}", kFolder, app));
    }
    return crossPromoAppConfig_.has_value();
}

void CrossPromoAdsWindow::Init(Callback<> onLinkClick, Callback<bool> onClose) {
    onLinkClick_ = std::move(onLinkClick);
    onClose_ = std::move(onClose);
    if (HasApp()) {
        LoadImages();
    }
}

void CrossPromoAdsWindow::LoadImages() const {
    for (const auto& [image, kind] : graphicsImageTypes) {
        // Images that already have a sprite keep it, so a repeated `Init` does not load them
        // again.
        if (image->sprite) {
            continue;
        }
        // The address uses the `AppId` written inside the config, while the config itself was
        // found by `BackFillAppId`.
        const auto picture =
            Assets::Load<PromoPicture>(Format("{}{}_{}", kFolder, crossPromoAppConfig_->AppId, kind));
        if (!picture) {
            return;
        }
        image->sprite = picture->sprite;
        image->keepAspect = true;
        const Vec2 size = picture->sprite->PixelSize();
        // A wrong size is only logged, and the picture is used all the same: 1024x150 passes,
        // 1024x200 gives the error.
        if (kind == CrossPromoGraphicsType::Banner && size != Vec2{BANNER_W, BANNER_H}) {
            Log::Error("BackFill Banner loaded with wrong size({0}x{1}) use ({2}x{3})!", size.x, size.y,
                       BANNER_W, BANNER_H);
        }
    }
}

void CrossPromoAdsWindow::SetBtnColor(Color color) const {
    if (const Ref<UiImage> image = linkButton ? linkButton->Get<UiImage>() : nullptr) {
        image->SetColor(color);
    }
}

void CrossPromoAdsWindow::End(bool watched) {
    Owner().SetActive(false);
    // The member is emptied before the call, so if the callback calls `Init` again, its new
    // `onClose` stays; clearing afterwards would wipe it.
    std::exchange(onClose_, {})(watched);
}

void CrossPromoAdsWindow::OnLinkClick() const {
    // Without a config, or a link for the target store, the click goes to `kMakersPage`. The
    // window stays open, as only `End` hides it.
    const std::string* page =
        crossPromoAppConfig_ ? crossPromoAppConfig_->Links.Find(TargetStore::StoreId()) : nullptr;
    const std::string linkUri = page ? *page : kMakersPage;
    Log::Info(linkUri);
    Device::OpenLink(linkUri);
    onLinkClick_();
}

void CrossPromoAdsWindowFullScreen::Describe(TypeTable<CrossPromoAdsWindowFullScreen>& type) {
    type.Base<CrossPromoAdsWindow>()
        .Required("progressBar", &CrossPromoAdsWindowFullScreen::progressBar)
        .Required("closeButton", &CrossPromoAdsWindowFullScreen::closeButton)
        .Required("appNameText", &CrossPromoAdsWindowFullScreen::appNameText)
        .Required("bgImage", &CrossPromoAdsWindowFullScreen::bgImage);
}

void CrossPromoAdsWindowFullScreen::OnEnabled() {
    // An earlier showing may have left the background opaque, so the fade starts from 0. Halfway
    // through, the alpha is 0.46.
    bgImage->SetColor(Color::White().WithAlpha(0));
    StartRoutine(Animate::DoRealTime(
        kFadeInSeconds, [this](float, float progress) { bgImage->SetAlpha(kBackgroundAlpha * progress); }));

    Log::Info("CrossPomo - appname lang: '{}'", CrossPromoLocalizator().CurrentLangCode());
    AppConfig app = crossPromoAppConfig_.value_or(AppConfig());
    // The store's own names stand first, so they win where both maps hold the same code.
    appNameText->SetText(
        CrossPromoLocalizator()
            .Localize({app.LocalizedAppNameStores[TargetStore::StoreId()], app.LocalizedAppName})
            .value_or("Can't localize AppName"));
    StartRoutine(RunDown());
}

// Seconds until the bar is full: 3 for a plain format; for the two rewarded ones 5 if the target
// store's config has `BackFill_skippableReward`, otherwise 10.
float CrossPromoAdsWindowFullScreen::Duration() const {
    if (adsType != AdsType::Reward && adsType != AdsType::RewardedInterstitial) {
        return kPlainSeconds;
    }
    return appConfigProvider_->AppConfig().ForTargetStore().BackFill_skippableReward ? kSkippableRewardSeconds
                                                                                     : kRewardSeconds;
}

Routine CrossPromoAdsWindowFullScreen::RunDown() {
    closeButton->Owner().SetLocalScale({});
    progressBar->SetAlpha(kRunningBarAlpha);
    progressBar->fill = 0;
    co_await Animate::DoRealTime(Duration(), [this](float, float progress) { progressBar->fill = progress; });
    // Not awaited, so the bar's one-second fade runs beside the half-second growth of the button.
    // In a plain window the button has its full size after about 3.5 seconds.
    StartRoutine(Animate::DoRealTime(kBarFadeSeconds,
                                     [this](float, float progress) { progressBar->SetAlpha(progress); }));
    co_await Animate::DoRealTime(kCloseGrowSeconds, [this](float, float progress) {
        closeButton->Owner().SetLocalScale(Vec2::All(Eased(Ease::OutBack, progress)));
    });
}

} // namespace wenla
