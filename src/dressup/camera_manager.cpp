/*
 * Remembers the camera's framing on waking and moves between it and requested ones. A move runs
 * two tweens, one for position and one for size, and the size tween decides when it is over.
 * `zoomingProcces` is the lock that turns away further moves until that tween is killed.
 */
#include "dressup/camera_manager.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"

namespace wenla {

void CameraManager::Describe(TypeTable<CameraManager>& type) {
    type.State("inDeafult", &CameraManager::inDeafult)
        .State("zoomingProcces", &CameraManager::zoomingProcces);
}

Ref<Camera> CameraManager::Cam() {
    return Camera::Main();
}

void CameraManager::OnWake() {
    // A second manager is logged as an error, yet still takes over `Instance`.
    if (Instance) {
        Log::Error("many of camera managers singleton");
    }
    Instance = this;
    deafultCamPosition = Cam()->Position();
    deafultOrthographicSize = Cam()->size;
}

void CameraManager::OnDestroyed() {
    Tweens::KillAll();
}

void CameraManager::MoveToPosition(Vec2 newPosition, float ortSize, Callback<> onEnd, float speed) {
    constexpr float kLeastSquaredDistance = 1e-10f;
    if (zoomingProcces) {
        return;
    }
    cameraInCustomPosition = true;
    Camera& camera = *Cam();
    // Already there: `onEnd` runs at once and the lock is not taken. The position may be off by
    // 0.00001, the root of the constant, but the size must match exactly.
    if ((camera.Position() - newPosition).SquaredLength() < kLeastSquaredDistance && camera.size == ortSize) {
        onEnd();
        return;
    }
    Tweens::Move(camera.Owner(), newPosition, kMoveSeconds);
    zoomingProcces = true;
    inDeafult = false;
    camMover = Tweens::To(camera, &Camera::size, ortSize, speed)
                   .LinkTo(*this)
                   .OnComplete(std::move(onEnd))
                   .OnKill(*this, [this] { zoomingProcces = false; });
}

void CameraManager::MoveToDeafultPosition(Callback<> onEnd, float speed) {
    cameraInCustomPosition = false;
    const auto arrive = [this, onEnd = std::move(onEnd)] {
        // Runs before `inDeafult` is set, so a callback that reads it at the end of a move back
        // still sees false.
        onEnd();
        inDeafult = true;
    };
    MoveToPosition(deafultCamPosition, deafultOrthographicSize, {*this, arrive}, speed);
}

} // namespace wenla
