/// Keeps its rectangle clear of the banner and of the screen's notches and rounded corners, as they are when
/// it wakes or is enabled, and whenever the banner comes or goes.
#pragma once

#include "ads/layout/align.h"
#include "ads/layout/canvas_info.h"
#include "engine/scene/component.h"

namespace wenla {

class IAdsService;

class UiSaveAreaAnchor final : public Component {
public:
    Align align = Align::Top;
    /// For `Top` and `Bottom`: whether its authored distance from the edge is kept.
    bool needToSaveY = true;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<UiSaveAreaAnchor>& type);

private:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void LayOut();

    Ref<IAdsService> adsService_;
    CanvasInfo canvasInfo_;
    float y_ = 0;
};

} // namespace wenla
