/// The windows in which the game promotes the maker's other apps.
#pragma once

#include "ads/ads_type.h"
#include "engine/assets/asset.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "frame/config/app_config.h"

namespace wenla {

class Button;
class IAppConfigProvider;
class Sprite;
class UiImage;
class UiText;

WENLA_ENUM(CrossPromoGraphicsType, Splash = 1, Banner, Icon)

/// At the address "AppConfig/BackFill/" + the app's id + "_" + the kind of picture.
class PromoPicture final : public Asset {
public:
    Ref<Sprite> sprite;

    static void Describe(TypeTable<PromoPicture>& type);
};

struct GraphicsImageType {
    Ref<UiImage> image;
    CrossPromoGraphicsType graphicsType = CrossPromoGraphicsType::Splash;

    static void Describe(TypeTable<GraphicsImageType>& type);
};

/// It never closes by itself.
class CrossPromoAdsWindow : public Component {
public:
    static constexpr float BANNER_W = 1024;
    static constexpr float BANNER_H = 150;

    AdsType adsType = AdsType::Unknown;
    std::vector<GraphicsImageType> graphicsImageTypes;
    /// May be none.
    Ref<Button> linkButton;

    /// Picks its app at the first call that finds one, and keeps it for the run.
    bool HasApp();
    /// `onClose` gets true from `Close` and false from `Skip`.
    void Init(Callback<> onLinkClick, Callback<bool> onClose);
    void SetBtnColor(Color color) const;
    void Show() { Owner().SetActive(true); }
    void Close() { End(true); }
    void Skip() { End(false); }
    void OnLinkClick() const;

    static void Describe(TypeTable<CrossPromoAdsWindow>& type);

protected:
    Ref<IAppConfigProvider> appConfigProvider_;
    std::optional<AppConfig> crossPromoAppConfig_;

private:
    void LoadImages() const;
    void End(bool watched);

    Callback<> onLinkClick_;
    Callback<bool> onClose_;
};

class CrossPromoAdsWindowBanner final : public CrossPromoAdsWindow {};

/// Its close button appears only when its bar has filled.
class CrossPromoAdsWindowFullScreen final : public CrossPromoAdsWindow {
public:
    Ref<UiImage> progressBar;
    Ref<Button> closeButton;
    Ref<UiText> appNameText;
    Ref<UiImage> bgImage;

    static void Describe(TypeTable<CrossPromoAdsWindowFullScreen>& type);

private:
    void OnEnabled() override;
    float Duration() const;
    Routine RunDown();
};

} // namespace wenla
