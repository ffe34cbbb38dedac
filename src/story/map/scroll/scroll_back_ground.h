/// Slides the camera along one axis over a scene that is larger than the screen.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace wenla {

class Camera;
class TouchScreen;

/// The camera's object must carry the scene's `TouchScreen`.
class ScrollBackGround : public Component {
public:
    /// The object named "Camera" when not set.
    Ref<SceneObject> cameraTransform;
    /// The view never goes beyond these two.
    Ref<SceneObject> startTransform;
    Ref<SceneObject> endTransform;
    bool horizontal = false;
    /// At 1 the scene follows the finger exactly.
    float speed = 1000;
    /// The longest a glide lasts, in seconds.
    float elasticTime = 0.5f;
    /// The smallest step that starts or continues a glide, as a share of the range.
    float minDragPower = 0;

    /// Code is moving the camera.
    bool autoScrolling = false;
    /// A drag is moving the camera.
    bool moving = false;

    /// 0 shows the bottom or the right end, and 1 the top or the left end.
    float NowPoint() const { return nowPoint_; }
    bool InAction() const { return moving || autoScrolling; }
    /// Where a point of the world lies in the range; not clamped.
    float GetNormalizedPosition(Vec2 position) const;
    void SetNormalizedPosition(float point);
    /// Roughly: within a fifth of the range.
    bool Centered(Vec2 position) const;

    /// Takes `time` at most, and less when it is near. With 0 it completes inside the call.
    void CenterOn(Vec2 position, float time, Callback<> onComplete = {});
    void LinearCenterOn(Vec2 position, float time, Callback<> onComplete = {});
    /// One step of a drag, in screen pixels.
    void MovePanel(Vec2 delta);
    /// Lets go of the finger, and ends any glide.
    void StopDragging();
    /// As `SetNormalizedPosition`, for a place that is only passed through and not to be remembered.
    void ShowPoint(float point);

    static void Describe(TypeTable<ScrollBackGround>& type);

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDisabled() override;

    virtual void SetNowPoint(float point) { nowPoint_ = point; }
    virtual void UpdateBorders();
    virtual bool IsCanMove() const { return !autoScrolling; }
    virtual void HandleOnTapEvent(Vec2 /*screenPosition*/) {}

    void UpdateCameraPosition() const;
    /// Its coordinate on the axis of scrolling.
    float Along(Vec2 point) const { return horizontal ? point.x : point.y; }
    /// Half the view along that axis.
    float CamSize() const;

    Ref<Camera> cam_;
    /// The camera's places at 0 and at 1.
    Vec2 rightBoard_;
    Vec2 leftBoard_;

private:
    void OnTouchDown();
    void OnDrag(Vec2 delta, Vec2 position);
    void OnTouchUp();
    Routine Glide(float power);
    void MoveCameraTo(Vec2 position, float time, Ease ease, Callback<> onComplete);

    Ref<TouchScreen> touchScreen_;
    TaskHandle glide_;
    float nowPoint_ = 0;
    /// The last step of the drag.
    float dragPower_ = 0;
    /// All the time that it has ever been dragged.
    float timePress_ = 0;
    bool dragInited_ = false;
};

} // namespace wenla
