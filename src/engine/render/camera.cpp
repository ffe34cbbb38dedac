/*
 * Converts between world units and target pixels, and registers the camera with Rendering while it
 * is enabled. The conversions rest on one scale, which fits the design frame whole into the
 * target. Nothing is cached, so a new size, pose or screen counts from the next call.
 */
#include "engine/render/camera.h"

#include "engine/input/screen.h"
#include "engine/render/rendering.h"
#include "engine/types/type_table.h"

namespace wenla {
namespace {

constexpr float kFrameAspect = static_cast<float>(Screen::kDesignWidth) / Screen::kDesignHeight;
/// A size of 0 is legal, and must not turn every conversion into not-a-number.
constexpr float kSmallestSize = 1e-4f;
/// Early enough that other components find the main camera as they wake.
constexpr int kWakeOrder = -2000;

/// How many of the target's pixels the frame is tall.
float FrameHeightOn(Vec2 target) {
    // The tighter side decides: on a target twice as tall as the frame's proportions ask, the
    // frame fills half the height.
    return Min(target.y, target.x / kFrameAspect);
}

} // namespace

Ref<Camera> Camera::Main() {
    // The first match wins, so the lowest depth depends on the order of this list.
    for (const Ref<Camera>& camera : Rendering::ScreenCameras()) {
        if (camera->main) {
            return camera;
        }
    }
    return {};
}

Vec2 Camera::TargetSize() const {
    return DrawsToScreen() ? Screen::Size() : pictureSize;
}

float Camera::Aspect() const {
    return TargetSize().x / TargetSize().y;
}

Vec2 Camera::HalfView() const {
    return TargetSize() / (2 * PixelsPerUnit(TargetSize()));
}

void Camera::SetHalfViewHeight(float halfHeight) {
    // Solves HalfView for size, as its y is size * target.y / frame height.
    size = halfHeight * FrameHeightOn(TargetSize()) / TargetSize().y;
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const {
    const Vec2 target = TargetSize();
    // Undoes ToTarget in reverse order; a change to one needs the other changed too.
    return Position() + ((screenPoint - target / 2) / PixelsPerUnit(target)).Rotated(Owner().Rotation());
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const {
    return ToTarget(TargetSize()).Apply(worldPoint);
}

Affine Camera::ToTarget(Vec2 targetSize) const {
    // The right factor applies first: move the camera to the origin, then turn back, scale and
    // centre.
    return Affine::From(targetSize / 2, -Owner().Rotation(), Vec2::All(PixelsPerUnit(targetSize))) *
           Affine{.offset = -Position()};
}

Bitmap Camera::TakePicture() const {
    return TakePicture(RoundToInt(TargetSize().x), RoundToInt(TargetSize().y));
}

Bitmap Camera::TakePicture(int width, int height) const {
    return Rendering::TakePicture(*this, width, height);
}

void Camera::OnEnabled() {
    Rendering::AddCamera(*this);
}

void Camera::OnDisabled() {
    Rendering::RemoveCamera(*this);
}

float Camera::PixelsPerUnit(Vec2 targetSize) const {
    // Size is half the frame: 960 pixels at size 9.6 give 50 per unit.
    return FrameHeightOn(targetSize) / (2 * Max(size, kSmallestSize));
}

void Camera::Describe(TypeTable<Camera>& type) {
    type.Order(kWakeOrder)
        .Field("size", &Camera::size)
        .Field("depth", &Camera::depth)
        .Field("layers", &Camera::layers)
        .Field("background", &Camera::background)
        .Field("main", &Camera::main)
        .Field("pictureSize", &Camera::pictureSize)
        .Field("amongOverlays", &Camera::amongOverlays);
}

} // namespace wenla
