/*
 * Sets the zoom that a salon's camera aims for: `zoomSize` during a drag, the default size
 * otherwise.
 */
#include "minigames/frame/camera/mini_game_camera.h"

#include "engine/types/type_table.h"
#include "minigames/frame/table/mini_games_with_table.h"

namespace wenla {

void MiniGameCamera::Describe(TypeTable<MiniGameCamera>& type) {
    type.Base<CameraManager>()
        .Field("zoomSize", &MiniGameCamera::zoomSize)
        .Field("zoomSpeed", &MiniGameCamera::zoomSpeed);
}

void MiniGameCamera::OnStart() {
    // The target starts at 0, so it must get a real size before the first update uses it.
    RestoreZoom();
    MiniGamesWithTable::inst()->onBeginDragEvent.Add(*this, &MiniGameCamera::ZoomIn);
    MiniGamesWithTable::inst()->onEndDragEvent.Add(*this, &MiniGameCamera::RestoreZoom);
}

void MiniGameCamera::OnUpdate() {
    constexpr float kZoomHaste = 6;
    if (!cameraInCustomPosition) {
        // Keeps the position and asks only for the size. A `zoomSpeed` of 0.1 is passed on as
        // about 0.017.
        MoveToPosition(Position(), targetZoom_, {}, zoomSpeed / kZoomHaste);
    }
}

} // namespace wenla
