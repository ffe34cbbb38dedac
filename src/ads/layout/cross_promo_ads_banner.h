/// The place and size of the game's own promotion banner.
#pragma once

#include "ads/layout/align.h"
#include "ads/layout/canvas_info.h"
#include "engine/scene/component.h"

namespace wenla {

/// Moves the banner in from the screen's unsafe top or bottom border.
class CrossPromoAdsBannerCorrectToSaveArea final : public Component {
public:
    Align align = Align::Top;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<CrossPromoAdsBannerCorrectToSaveArea>& type);

private:
    void OnStart() override;
};

class CrossPromoAdsBannerSize final : public Component {
public:
    /// In interface units.
    float bannerHeight = 0;

    /// In screen pixels; only the height is given.
    Vec2 GetBannerSize() const;

    static void Describe(TypeTable<CrossPromoAdsBannerSize>& type);
};

} // namespace wenla
