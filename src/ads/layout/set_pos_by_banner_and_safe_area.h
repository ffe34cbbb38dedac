/// Makes room for the banner, by insetting its own rectangle or by moving others towards a second place.
#pragma once

#include "ads/layout/canvas_info.h"
#include "engine/core/enums.h"
#include "engine/scene/component.h"

namespace wenla {

class IAdsService;
class ScreenResolutionEvents;
class SidePanelSizeTracker;
class UiRect;

/// A rectangle's place and size without a banner, and with one.
struct CustomUiPosition {
    Ref<UiRect> uiObject;
    Vec2 defaultPos;
    Vec2 customPos;
    Vec2 defaultSizeDelta;
    Vec2 customSizeDelta;
    /// Refitted after each change.
    std::vector<Ref<SidePanelSizeTracker>> trackers;

    void SetDefaultPosition() const;
    /// That share of the way from the default to the custom place, a frame later.
    void SetCustomPosition(float share) const;

    static void Describe(TypeTable<CustomUiPosition>& type);
};

class SetPosByBannerAndSafeArea final : public Component {
public:
    /// Only `UpBanner_BottomPos` and `SafeAreaEge_BottomPos` change the rectangle.
    WENLA_NESTED_ENUM(Align, None, UpBanner_BottomPos, UpBanner_Size, DownBanner_TopPos, DownBanner_Size,
                      SafeAreaEge_TopPos, SafeAreaEge_BottomPos)

    Align align = Align::None;
    /// Interface units that stay free at the top even without a banner.
    float minSafeArea = 0;
    /// While a banner shows, these take the place of `align`.
    std::vector<CustomUiPosition> customPositions;
    /// Lays out again, now and then, if something else has moved it.
    bool snapInUpdate = false;
    std::vector<Ref<SidePanelSizeTracker>> trackers;

    void OnBannerUpdate();
    /// In screen pixels.
    void SetBannerSafeArea(float bannerHeight);
    void SetdeafultPostitions() const;
    void SetCustomPostitions() const;
    // These two take the rectangles' present places for the default or the custom ones.
    void SaveDeafultPositions();
    void SaveCustomPostitions();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<SetPosByBannerAndSafeArea>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<IAdsService> adsService_;
    Ref<ScreenResolutionEvents> screenResolutionEvents_;
    CanvasInfo canvasInfo_;
    Vec2 startPosition_;
    float timer_ = 0;
};

} // namespace wenla
