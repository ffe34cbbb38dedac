/*
 * Finds how far down the notch and the banner reach in world units, and lowers the object by
 * whatever exceeds its spare room. This is worked out at start and again at each banner change.
 */
#include "ads/layout/set_pos_by_banner_world.h"

#include "ads/i_ads_service.h"
#include "engine/core/log.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/types/type_table.h"

namespace wenla {

void SetPosByBannerWorld::Describe(TypeTable<SetPosByBannerWorld>& type) {
    type.Required("startingPoint", &SetPosByBannerWorld::startingPoint)
        .Field("cam", &SetPosByBannerWorld::cam)
        .Inject(&SetPosByBannerWorld::adsService_);
}

void SetPosByBannerWorld::OnStart() {
    defaultPosition_ = Position();
    safeDistance_ = defaultPosition_.y - startingPoint->Position().y;
    if (!cam) {
        cam = Camera::Main();
    }
    adsService_->OnBannerStateUpdated().Add(*this, &SetPosByBannerWorld::UpdatePosition);
    UpdatePosition();
}

void SetPosByBannerWorld::UpdatePosition() const {
    if (!cam) {
        return;
    }
    const float topInset = Screen::Size().y - Screen::SafeArea().max.y;
    Log::Info("SafeArea size: {0}", Vec2{0, topInset});
    // Measured up from the middle of the screen, the covered pixels come out as a length in the world.
    const float covered =
        cam->ScreenToWorld({0, Screen::Size().y / 2 + topInset + adsService_->GetBannerSize().y}).y;
    // Counted from the authored position, so repeated updates do not add up. With 1.0 covered and
    // 0.4 to spare the object drops by 0.6; with 0.3 covered it stays.
    SetPosition(defaultPosition_ - Vec2{0, Max(covered - safeDistance_, 0.f)});
}

} // namespace wenla
