/// Moves the scene's camera between its usual framing and close-ups.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace wenla {

class Camera;

/// A move that is asked for while another runs is dropped, and its `onEnd` with it.
class CameraManager : public Component {
public:
    /// How long every change of position takes, and the usual time for a change of size.
    static constexpr float kMoveSeconds = 0.7f;

    /// The newest one.
    static inline Ref<CameraManager> Instance;

    /// The camera's framing when this woke.
    Vec2 deafultCamPosition;
    float deafultOrthographicSize = 0;
    /// False from the start of a move until a move back has ended.
    bool inDeafult = true;
    bool zoomingProcces = false;
    /// Somebody has taken the camera, and not given it back.
    bool cameraInCustomPosition = false;

    /// The main camera of the present scene.
    static Ref<Camera> Cam();

    /// `speed` is the seconds that the size takes; the move counts as over after that.
    void MoveToPosition(Vec2 newPosition, float ortSize, Callback<> onEnd = {}, float speed = kMoveSeconds);
    void MoveToDeafultPosition(Callback<> onEnd = {}, float speed = kMoveSeconds);

    static void Describe(TypeTable<CameraManager>& type);

protected:
    void OnWake() override;
    /// Ends every tween of the game, so that none outlives its scene.
    void OnDestroyed() override;

    Tween camMover;
};

} // namespace wenla
