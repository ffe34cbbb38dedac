/*
 * Measures the camera's range at the start and again after each change of resolution. While the
 * view covers both ends at once, the range shrinks to their midpoint and dragging is refused.
 */
#include "story/map/scroll/scroll_back_ground_with_land_scape_support.h"

#include "engine/types/type_table.h"
#include "shell/util/screen_resolution_events.h"

namespace wenla {

void ScrollBackGroundWithLandScapeSupport::Describe(TypeTable<ScrollBackGroundWithLandScapeSupport>& type) {
    type.Base<ScrollBackGround>().Inject(&ScrollBackGroundWithLandScapeSupport::events_);
}

void ScrollBackGroundWithLandScapeSupport::OnStart() {
    ScrollBackGround::OnStart();
    CheckLandscapePosition();
    events_->OnResolutionChanged.Add(*this, &ScrollBackGroundWithLandScapeSupport::CheckLandscapePosition);
}

bool ScrollBackGroundWithLandScapeSupport::CameraBig() const {
    // CamSize is half the view, so with a half view of 9 two ends 18 apart just fit, and that
    // already counts as big.
    return Abs(Along(endTransform->Position() - startTransform->Position())) <= 2 * CamSize();
}

void ScrollBackGroundWithLandScapeSupport::UpdateBorders() {
    if (CameraBig()) {
        rightBoard_ = leftBoard_ = (startTransform->Position() + endTransform->Position()) / 2;
    } else {
        ScrollBackGround::UpdateBorders();
    }
}

void ScrollBackGroundWithLandScapeSupport::CheckLandscapePosition() {
    // The borders are refreshed first, so that the camera's place is read and set again in the new
    // range.
    UpdateBorders();
    // A range of no length answers with its middle.
    SetNormalizedPosition(GetNormalizedPosition(cameraTransform->Position()));
}

} // namespace wenla
