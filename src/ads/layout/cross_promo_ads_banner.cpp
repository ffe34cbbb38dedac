/*
 * Places the promotion banner against the safe area, once at start, and gives its height in pixels
 * on request. Both components convert through a CanvasInfo made for that one call, so each needs a
 * canvas above it.
 */
#include "ads/layout/cross_promo_ads_banner.h"

#include "engine/core/text_tools.h"
#include "engine/input/screen.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"

#include <stdexcept>

namespace wenla {

void CrossPromoAdsBannerCorrectToSaveArea::Describe(TypeTable<CrossPromoAdsBannerCorrectToSaveArea>& type) {
    type.Field("align", &CrossPromoAdsBannerCorrectToSaveArea::align);
}

void CrossPromoAdsBannerCorrectToSaveArea::Validate(ContentCheck& check) const {
    check.Expect(align == Align::Top || align == Align::Bottom, "Can't process value of allign '{0}'!",
                 align);
}

void CrossPromoAdsBannerCorrectToSaveArea::OnStart() {
    CanvasInfo canvas;
    canvas.Init(*this);
    if (align != Align::Bottom && align != Align::Top) {
        throw std::invalid_argument(Format("Can't process value of allign '{0}'!", align));
    }
    const Rect safe = Screen::SafeArea();
    // Positive is up: on a screen 2400 pixels high whose safe area runs from 40 to 2300, Bottom
    // gives 40 and Top gives -100.
    const float pixels = align == Align::Bottom ? safe.min.y : safe.max.y - Screen::Size().y;
    Owner().SetAnchoredPosition({0, pixels * canvas.pixels2canvas()});
}

void CrossPromoAdsBannerSize::Describe(TypeTable<CrossPromoAdsBannerSize>& type) {
    type.Field("bannerHeight", &CrossPromoAdsBannerSize::bannerHeight);
}

Vec2 CrossPromoAdsBannerSize::GetBannerSize() const {
    CanvasInfo canvas;
    canvas.Init(*this);
    // This direction throws on a canvas that blends width and height.
    return {0, bannerHeight * canvas.canvas2pixels()};
}

} // namespace wenla
