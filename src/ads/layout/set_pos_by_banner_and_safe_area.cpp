/*
 * Lays the interface out again whenever the banner or the screen resolution changes. Every pass
 * first puts the custom entries back at their default places; then, with a banner and at least one
 * entry, the entries move part of the way to their custom places, and otherwise align insets the
 * component's own rectangle. The custom move is spread over later frames by PlaceLater, whereas
 * the inset is applied at once. Side panel trackers are refitted last in both cases, because they
 * depend on the finished layout.
 */
#include "ads/layout/set_pos_by_banner_and_safe_area.h"

#include "ads/i_ads_service.h"
#include "dressup/room/game_dress_up.h"
#include "dressup/room/side_panel_size_tracker.h"
#include "engine/core/clock.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "shell/util/screen_resolution_events.h"

namespace wenla {

namespace {

constexpr float kShareOfCustomPlace = 0.65f;
/// The banner, and a little air below it.
constexpr float kRoomPerBannerHeight = 1.05f;
constexpr float kSnapSeconds = 1.5f;
constexpr float kSnapTolerance = 1;

void Refit(const std::vector<Ref<SidePanelSizeTracker>>& trackers) {
    for (const Ref<SidePanelSizeTracker>& tracker : trackers) {
        tracker->UpdateSize();
    }
}

void Place(const CustomUiPosition& entry, float share) {
    // Share 0 is the default place and 1 the custom one: from y 0 to y -200, a share of 0.65 gives
    // -130.
    entry.uiObject->SetSizeDelta(Lerp(entry.defaultSizeDelta, entry.customSizeDelta, share));
    entry.uiObject->Owner().SetLocalPosition(Lerp(entry.defaultPos, entry.customPos, share));
}

// Each step waits for the layout that the one before has caused.
Routine PlaceLater(CustomUiPosition entry, float share) {
    co_await NextFrame();
    Place(entry, share);
    co_await NextFrame();
    Refit(entry.trackers);
}

} // namespace

void CustomUiPosition::Describe(TypeTable<CustomUiPosition>& type) {
    type.Required("uiObject", &CustomUiPosition::uiObject)
        .Field("defaultPos", &CustomUiPosition::defaultPos)
        .Field("customPos", &CustomUiPosition::customPos)
        .Field("defaultSizeDelta", &CustomUiPosition::defaultSizeDelta)
        .Field("customSizeDelta", &CustomUiPosition::customSizeDelta)
        .Field("trackers", &CustomUiPosition::trackers);
}

void CustomUiPosition::SetDefaultPosition() const {
    Place(*this, 0);
    Refit(trackers);
}

void CustomUiPosition::SetCustomPosition(float share) const {
    // The default layout is applied and flushed first, so the delayed move starts from a settled
    // canvas and not from an earlier custom place.
    SetDefaultPosition();
    Canvas::UpdateAll();
    // The routine gets its own copy of the entry, because it goes on after this call has returned
    // and must not depend on the list that the entry came from.
    GameDressUp::corRunner().StartRoutine(PlaceLater(*this, share));
}

void SetPosByBannerAndSafeArea::Describe(TypeTable<SetPosByBannerAndSafeArea>& type) {
    using Self = SetPosByBannerAndSafeArea;
    type.Field("align", &Self::align)
        .Field("minSafeArea", &Self::minSafeArea)
        .Field("customPositions", &Self::customPositions)
        .Field("snapInUpdate", &Self::snapInUpdate)
        .Field("trackers", &Self::trackers)
        .Inject(&Self::adsService_)
        .Inject(&Self::screenResolutionEvents_)
        .Operation("OnBannerUpdate", &Self::OnBannerUpdate)
        .Operation("SetdeafultPostitions", &Self::SetdeafultPostitions)
        .Operation("SetCustomPostitions", &Self::SetCustomPostitions)
        .Operation("SaveDeafultPositions", &Self::SaveDeafultPositions)
        .Operation("SaveCustomPostitions", &Self::SaveCustomPostitions);
}

void SetPosByBannerAndSafeArea::Validate(ContentCheck& check) const {
    check.Expect(static_cast<bool>(Get<UiRect>()), "making room for the banner needs a UiRect on its object");
}

void SetPosByBannerAndSafeArea::OnStart() {
    // Taken before the first layout; OnUpdate measures later drift against it.
    startPosition_ = Owner().LocalPosition();
    canvasInfo_.Init(*this);
    adsService_->OnBannerStateUpdated().Add(*this, &SetPosByBannerAndSafeArea::OnBannerUpdate);
    screenResolutionEvents_->OnResolutionChanged.Add(*this, &SetPosByBannerAndSafeArea::OnBannerUpdate);
    // The two events report later changes only, so the first layout is asked for here.
    OnBannerUpdate();
}

void SetPosByBannerAndSafeArea::OnUpdate() {
    if (!snapInUpdate) {
        return;
    }
    timer_ += Time::Delta();
    if (timer_ < kSnapSeconds) {
        return;
    }
    timer_ = 0;
    // Only vertical drift counts, and it must exceed one unit, so rounding does not cause a new
    // layout every 1.5 seconds.
    const bool moved = Abs(Owner().LocalPosition().y - startPosition_.y) > kSnapTolerance;
    if (moved && adsService_->IsBannerShowed() && !customPositions.empty()) {
        OnBannerUpdate();
    }
}

void SetPosByBannerAndSafeArea::OnBannerUpdate() {
    SetBannerSafeArea(adsService_->GetBannerSize().y);
}

void SetPosByBannerAndSafeArea::SetBannerSafeArea(float bannerHeight) {
    // This also brings the entries back once the banner has gone and the height is 0.
    SetdeafultPostitions();
    if (bannerHeight > 0 && !customPositions.empty()) {
        for (const CustomUiPosition& entry : customPositions) {
            entry.SetCustomPosition(kShareOfCustomPlace);
        }
        // The component's own rectangle and trackers are left alone here; each entry refits its
        // own trackers.
        return;
    }
    if (align == Align::SafeAreaEge_BottomPos) {
        Get<UiRect>()->SetOffsetMin({});
    } else if (align == Align::UpBanner_BottomPos) {
        // A banner of 100 pixels at half a unit per pixel needs 100 * 1.05 * 0.5 = 52.5 units;
        // with minSafeArea at 60, the top edge moves down by 60.
        const float room = bannerHeight * kRoomPerBannerHeight * canvasInfo_.pixels2canvas();
        Get<UiRect>()->SetOffsetMax({0, -Max(room, minSafeArea)});
    }
    Canvas::UpdateAll();
    Refit(trackers);
}

void SetPosByBannerAndSafeArea::SetdeafultPostitions() const {
    for (const CustomUiPosition& entry : customPositions) {
        entry.SetDefaultPosition();
    }
}

void SetPosByBannerAndSafeArea::SetCustomPostitions() const {
    for (const CustomUiPosition& entry : customPositions) {
        // The full custom place, unlike the 0.65 share used when a banner shows.
        entry.SetCustomPosition(1);
    }
}

void SetPosByBannerAndSafeArea::SaveDeafultPositions() {
    for (CustomUiPosition& entry : customPositions) {
        // Local position and size delta are the same pair that Place writes, so a saved layout
        // comes back exactly at share 0.
        entry.defaultPos = entry.uiObject->Owner().LocalPosition();
        entry.defaultSizeDelta = entry.uiObject->SizeDelta();
    }
}

void SetPosByBannerAndSafeArea::SaveCustomPostitions() {
    for (CustomUiPosition& entry : customPositions) {
        entry.customPos = entry.uiObject->Owner().LocalPosition();
        entry.customSizeDelta = entry.uiObject->SizeDelta();
    }
}

} // namespace wenla
