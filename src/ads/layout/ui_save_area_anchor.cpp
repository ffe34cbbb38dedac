/*
 * Turns the safe area and the banner height into canvas units and moves the rectangle in by them.
 * The banner is taken off the top only, and a missing ad service counts as no banner. The service
 * is listened to only while the component is enabled, and OnEnabled lays out again to catch what
 * changed in between.
 */
#include "ads/layout/ui_save_area_anchor.h"

#include "ads/i_ads_service.h"
#include "engine/input/screen.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/ui_rect.h"
#include "frame/util/string_xts.h"

namespace wenla {

void UiSaveAreaAnchor::Describe(TypeTable<UiSaveAreaAnchor>& type) {
    type.Field("align", &UiSaveAreaAnchor::align)
        .Field("needToSaveY", &UiSaveAreaAnchor::needToSaveY)
        .Inject(&UiSaveAreaAnchor::adsService_, false);
}

void UiSaveAreaAnchor::Validate(ContentCheck& check) const {
    check.Expect(static_cast<bool>(Get<UiRect>()), "a safe-area anchor needs a UiRect on its object");
    check.Expect(align != Align::None, "Undefined case!");
}

void UiSaveAreaAnchor::OnWake() {
    // Read once, before LayOut overwrites the position; reading it later would add the inset
    // again.
    y_ = needToSaveY ? Owner().AnchoredPosition().y : 0;
    // LayOut converts through this canvas, so it must be found first.
    canvasInfo_.Init(*this);
    LayOut();
}

void UiSaveAreaAnchor::OnEnabled() {
    if (adsService_) {
        adsService_->OnBannerStateUpdated().Add(*this, &UiSaveAreaAnchor::LayOut);
    }
    LayOut();
}

void UiSaveAreaAnchor::OnDisabled() {
    if (adsService_) {
        adsService_->OnBannerStateUpdated().Remove(*this);
    }
}

void UiSaveAreaAnchor::LayOut() {
    const Rect safe = Screen::SafeArea();
    const Vec2 banner{0, adsService_ ? adsService_->GetBannerSize().y : 0};
    // How far the bottom left and top right corners move in.
    const Vec2 min = safe.min * canvasInfo_.pixels2canvas();
    // On a screen 2000 pixels high with the safe top at 1900, a banner of 100 and half a unit per
    // pixel, max.y is (1900 - 100 - 2000) * 0.5 = -100.
    const Vec2 max = (safe.max - banner - Screen::Size()) * canvasInfo_.pixels2canvas();

    UiRect& rect = *Get<UiRect>();
    switch (align) {
    case Align::Top:
        rect.SetAnchoredPosition({0, y_ + max.y});
        break;
    case Align::Bottom:
        rect.SetAnchoredPosition({0, y_ + min.y});
        break;
    case Align::Full:
        // Only the vertical offsets change; the authored left and right ones are kept.
        rect.SetOffsets(rect.OffsetMin().WithY(min.y), rect.OffsetMax().WithY(max.y));
        break;
    case Align::FullScreen:
        rect.SetOffsets(min, max);
        break;
    default:
        StringXts::LogEditor("Undefined case!");
        break;
    }
}

} // namespace wenla
