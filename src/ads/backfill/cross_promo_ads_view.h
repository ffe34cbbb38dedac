/// Holds the promotion windows, and shows one of the format that is asked for.
#pragma once

#include "ads/backfill/cross_promo_ads_window.h"

namespace wenla {

class IAdsService;

struct CrossPromoBtnColor {
    StoreId storeId = StoreId::DEFAULT;
    Color clr;

    static void Describe(TypeTable<CrossPromoBtnColor>& type);
};

class CrossPromoAdsView final : public Component {
public:
    std::vector<CrossPromoBtnColor> colors;
    std::vector<Ref<CrossPromoAdsWindow>> adsWindows;
    /// A dimmer, and the layer that holds it.
    Ref<UiImage> dummyBg;
    Ref<SceneObject> dummyCanvas;

    Color BtnColor() const;
    void Init() const;
    /// It has a window of that format, and that window an app to promote.
    bool CanShow(AdsType type) const { return !WindowsFor(type).empty(); }
    /// Banners are paused meanwhile. Answers false at once when it has nothing to show.
    void ShowFullScreen(AdsType type, Callback<bool> onClose);
    void ShowBanner() const;
    void HideBanner() const;
    bool IsWindowActive(AdsType type) const { return static_cast<bool>(ActiveWindow(type)); }
    Vec2 GetBannerSize() const;

    void EnableDummy();
    void DisableDummy();

    static void Describe(TypeTable<CrossPromoAdsView>& type);

private:
    std::vector<Ref<CrossPromoAdsWindow>> WindowsFor(AdsType type) const;
    Ref<CrossPromoAdsWindow> ActiveWindow(AdsType type) const;

    Ref<IAdsService> adsService_;
    TaskHandle dimming_;
};

} // namespace wenla
