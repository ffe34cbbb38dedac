/*
 * Slides a camera between two end marks and keeps its place as a share, `nowPoint_`, from
 * `rightBoard_` at 0 to `leftBoard_` at 1. Touches change the share through MovePanel and, after
 * release, through Glide, and the camera is then placed from it. Automatic moves work the other
 * way: a tween moves the camera itself, and the share catches up when it ends. The borders depend
 * on the camera's size, so they must be computed again when that changes.
 */
#include "story/map/scroll/scroll_back_ground.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"
#include "shell/input/touch_screen.h"
#include "shell/util/vector_extension.h"

#include <cmath>

namespace wenla {

namespace {

/// The share of the range within which a place counts as centred, and beyond which a move takes full time.
constexpr float kNear = 0.2f;
constexpr float kSmallestDragPixels = 0.1f;
constexpr float kDragSecondsBeforeGlides = 0.05f;

/// The scene's own, which carries its touch screen; a cut scene's camera may be about too.
Ref<SceneObject> FindSceneCamera() {
    for (const Ref<SceneObject>& root : World::Roots()) {
        if (root->Name() == "Camera" && root->Get<TouchScreen>()) {
            return root;
        }
    }
    return World::FindNamed("Camera");
}

} // namespace

void ScrollBackGround::Describe(TypeTable<ScrollBackGround>& type) {
    type.Field("cameraTransform", &ScrollBackGround::cameraTransform)
        .Required("startTransform", &ScrollBackGround::startTransform)
        .Required("endTransform", &ScrollBackGround::endTransform)
        .Field("horizontal", &ScrollBackGround::horizontal)
        .Field("speed", &ScrollBackGround::speed)
        .Field("elasticTime", &ScrollBackGround::elasticTime)
        .Field("minDragPower", &ScrollBackGround::minDragPower)
        .State("NowPoint", &ScrollBackGround::NowPoint)
        .State("InAction", &ScrollBackGround::InAction)
        // Others centre it as they start.
        .Order(-1);
}

void ScrollBackGround::OnWake() {
    if (!cameraTransform) {
        cameraTransform = FindSceneCamera();
    }
    cam_ = cameraTransform->Get<Camera>();
    touchScreen_ = cameraTransform->Get<TouchScreen>();
}

void ScrollBackGround::OnStart() {
    touchScreen_->OnTouchDownEvent.Add(*this, &ScrollBackGround::OnTouchDown);
    touchScreen_->OnDragEvent.Add(*this, &ScrollBackGround::OnDrag);
    touchScreen_->OnTouchUpEvent.Add(*this, &ScrollBackGround::OnTouchUp);
    touchScreen_->OnTapEvent.Add(*this, &ScrollBackGround::HandleOnTapEvent);
    UpdateBorders();
    UpdateCameraPosition();
}

void ScrollBackGround::OnDisabled() {
    if (touchScreen_) {
        touchScreen_->OnTouchDownEvent.Remove(*this);
        touchScreen_->OnDragEvent.Remove(*this);
        touchScreen_->OnTouchUpEvent.Remove(*this);
    }
}

float ScrollBackGround::CamSize() const {
    return Along(cam_->HalfView());
}

// The borders are places for the camera's middle, drawn in by half a view so that its edges stop
// at the marks. With marks at 0 and 30 and a half view of 5, a vertical map runs from 5 at point 0
// to 25 at point 1. On a horizontal map point 0 is the high end.
void ScrollBackGround::UpdateBorders() {
    const float low = Along(startTransform->Position()) + CamSize();
    const float high = Along(endTransform->Position()) - CamSize();
    rightBoard_ = horizontal ? Position().WithX(high) : Vec2{0, low};
    leftBoard_ = horizontal ? Position().WithX(low) : Vec2{0, high};
}

void ScrollBackGround::UpdateCameraPosition() const {
    cameraTransform->SetPosition(Lerp(rightBoard_, leftBoard_, nowPoint_));
}

float ScrollBackGround::GetNormalizedPosition(Vec2 position) const {
    return VectorExtension::InverseLerp(rightBoard_, leftBoard_, position);
}

void ScrollBackGround::SetNormalizedPosition(float point) {
    SetNowPoint(Clamp01(point));
    UpdateCameraPosition();
}

// Bypasses the virtual SetNowPoint, so RoadMapScroll does not store the points passed during a
// sweep.
void ScrollBackGround::ShowPoint(float point) {
    nowPoint_ = Clamp01(point);
    UpdateCameraPosition();
}

// With the view at 0.5, a place at 0.65 counts as centred and one at 0.8 does not.
bool ScrollBackGround::Centered(Vec2 position) const {
    return Abs(nowPoint_ - GetNormalizedPosition(position)) < kNear;
}

void ScrollBackGround::OnTouchDown() {
    if (!IsCanMove()) {
        return;
    }
    glide_.Stop();
    dragInited_ = true;
    dragPower_ = 0;
    // Taken from the camera itself, because a tween may have moved it without changing
    // `nowPoint_`.
    SetNowPoint(InverseLerp(Along(rightBoard_), Along(leftBoard_), Along(cameraTransform->Position())));
}

void ScrollBackGround::OnDrag(Vec2 delta, Vec2) {
    // Ignores drags whose touch-down was refused or has since been cancelled by StopDragging.
    if (dragInited_ && IsCanMove()) {
        MovePanel(delta);
        timePress_ += Time::Delta();
    }
}

void ScrollBackGround::MovePanel(Vec2 delta) {
    if (delta.Length() < kSmallestDragPixels) {
        // A step this small sets the drag power to 0, so a finger that rests before it lifts
        // starts no glide.
        delta = {};
    } else {
        moving = true;
    }
    // Borders in one place make the step infinite, or not a number; either is clamped to an end of the
    // range, which is then the one place.
    const float range = Abs(Along(rightBoard_ - leftBoard_));
    // Turns pixels into world units: 100 pixels on a screen of 1000 with a half view of 5 make 1
    // unit. Over a range of 20 at speed 1 that is a step of 0.05.
    const float travel = 2 * CamSize() * Along(delta) / Along(Screen::Size());
    // The sign differs because point 0 is the high end on a horizontal map and the low end on a
    // vertical one. Either way the camera goes against the drag, so the ground follows the finger.
    dragPower_ = speed * travel / (horizontal ? range : -range);
    if (horizontal) {
        Log::Info("{}", dragPower_);
    }
    SetNormalizedPosition(nowPoint_ + dragPower_);
}

void ScrollBackGround::OnTouchUp() {
    // Copied first, because StopDragging sets it to 0.
    const float power = dragPower_;
    StopDragging();
    if (IsCanMove() && timePress_ > kDragSecondsBeforeGlides && Abs(power) >= minDragPower) {
        glide_ = StartRoutine(Glide(power));
    }
}

void ScrollBackGround::StopDragging() {
    glide_.Stop();
    moving = false;
    dragInited_ = false;
    dragPower_ = 0;
}

Routine ScrollBackGround::Glide(float power) {
    for (float timer = 0; timer < elasticTime; timer += Time::Delta()) {
        // The step shrinks with the square root of the time, fast at first and then slowly. With
        // an `elasticTime` of 1, half the power is left after 0.25 seconds.
        const float step = power * InverseLerp(elasticTime, 0, std::sqrt(timer / elasticTime));
        SetNormalizedPosition(nowPoint_ + step * speed);
        if (Abs(step) < minDragPower) {
            break;
        }
        co_await NextFrame();
    }
}

void ScrollBackGround::CenterOn(Vec2 position, float time, Callback<> onComplete) {
    MoveCameraTo(position, time, Ease::OutQuad, std::move(onComplete));
}

void ScrollBackGround::LinearCenterOn(Vec2 position, float time, Callback<> onComplete) {
    MoveCameraTo(position, time, Ease::Linear, std::move(onComplete));
}

void ScrollBackGround::MoveCameraTo(Vec2 position, float time, Ease ease, Callback<> onComplete) {
    // A drag that ended over the interface was never reported as over.
    StopDragging();
    autoScrolling = true;
    const float point = GetNormalizedPosition(position);
    const auto finish = [this, point, onComplete = std::move(onComplete)] {
        // Cleared before `onComplete` runs, so a callback that starts another scroll keeps the
        // flag that scroll sets.
        autoScrolling = false;
        SetNowPoint(point);
        UpdateCameraPosition();
        onComplete();
    };
    // A time of 0 finishes within this call, so the callback has run before the caller goes on.
    if (time == 0) {
        finish();
        return;
    }
    // Short ways take less time: with a `time` of 1, a distance of 0.1 takes 0.5 seconds, and 0.2
    // or more takes the full second.
    const float seconds = time * Min(1.f, Abs(nowPoint_ - point) / kNear);
    Tweens::Move(*cameraTransform, Lerp(rightBoard_, leftBoard_, point), seconds)
        .WithEase(ease)
        .OnComplete(*this, finish);
}

} // namespace wenla
