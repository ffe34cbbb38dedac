/// A salon's camera manager.
#pragma once

#include "dressup/camera_manager.h"

namespace wenla {

/// It asks for `targetZoom` only while the camera has not been placed, so taking a tool does not zoom.
class MiniGameCamera final : public CameraManager {
public:
    float zoomSize = 9;
    float zoomSpeed = 0.1f;

    void ZoomIn() { targetZoom_ = zoomSize; }
    void RestoreZoom() { targetZoom_ = deafultOrthographicSize; }

    static void Describe(TypeTable<MiniGameCamera>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    float targetZoom_ = 0;
};

} // namespace wenla
