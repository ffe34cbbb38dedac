/*
 * Fits world objects to the screen's width-to-height ratio. The sprite is rescaled at each update,
 * while the anchor compares the ratio and its id with those of the update before and rebuilds when
 * either differs. A change in the camera's view alone does not start a rebuild, since the half
 * height is read only while one runs.
 */
#include "frame/widgets/screen_followers.h"

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"

namespace wenla {

namespace {

constexpr float kNoticeableRatioChange = 0.001f;
constexpr int kAnchorsInRow = 3;

float ScreenRatio() {
    return Screen::Size().x / Screen::Size().y;
}

} // namespace

void WorldSpriteFullScreen::Describe(TypeTable<WorldSpriteFullScreen>& type) {
    type.Field("spriteSize", &WorldSpriteFullScreen::spriteSize)
        .Field("cameraSize", &WorldSpriteFullScreen::cameraSize)
        .Field("pixelsPerUnit", &WorldSpriteFullScreen::pixelsPerUnit);
}

void WorldSpriteFullScreen::Validate(ContentCheck& check) const {
    // OnUpdate divides by this width.
    check.Expect(spriteSize.x > 0, "spriteSize needs a width");
}

void WorldSpriteFullScreen::OnUpdate() {
    const float viewWidth = ScreenRatio() * 2 * cameraSize;
    // With a ratio of 0.5 and a cameraSize of 6.5 the view is 6.5 units wide, or 650 pixels at 100
    // a unit, so a sprite 1300 pixels wide gets 0.5. Both axes share the factor, which keeps the
    // sprite's proportions.
    Owner().SetLocalScale(Vec2::All(viewWidth * pixelsPerUnit / spriteSize.x));
}

void WorldCameraAnchor::Describe(TypeTable<WorldCameraAnchor>& type) {
    type.Field("anchorId", &WorldCameraAnchor::anchorId)
        .Required("camera", &WorldCameraAnchor::camera)
        .Operation("Rebuild", &WorldCameraAnchor::Rebuild)
        .Operation("Top", &WorldCameraAnchor::Top)
        .Operation("Middle", &WorldCameraAnchor::Middle)
        .Operation("Bottom", &WorldCameraAnchor::Bottom)
        .Operation("Left", &WorldCameraAnchor::Left)
        .Operation("Center", &WorldCameraAnchor::Center)
        .Operation("Right", &WorldCameraAnchor::Right);
}

void WorldCameraAnchor::OnUpdate() {
    // Stored before Rebuild, because Left and Right read it.
    screenRatio_ = ScreenRatio();
    if (Abs(screenRatio_ - lastScreenRatio_) > kNoticeableRatioChange || anchorId != lastAnchorId_) {
        Rebuild();
    }
    lastScreenRatio_ = screenRatio_;
    lastAnchorId_ = anchorId;
}

float WorldCameraAnchor::HalfHeight() const {
    return camera->HalfView().y;
}

void WorldCameraAnchor::Top() {
    newPosition_.y = HalfHeight();
}

void WorldCameraAnchor::Middle() {
    newPosition_.y = 0;
}

void WorldCameraAnchor::Bottom() {
    newPosition_.y = -HalfHeight();
}

void WorldCameraAnchor::Left() {
    // Half the width is half the height times the ratio: 6.5 at a ratio of 0.5 puts the left edge
    // at -3.25.
    newPosition_.x = -HalfHeight() * screenRatio_;
}

void WorldCameraAnchor::Center() {
    newPosition_.x = 0;
}

void WorldCameraAnchor::Right() {
    newPosition_.x = HalfHeight() * screenRatio_;
}

void WorldCameraAnchor::Rebuild() {
    constexpr void (WorldCameraAnchor::*kRows[])() = {&WorldCameraAnchor::Top, &WorldCameraAnchor::Middle,
                                                      &WorldCameraAnchor::Bottom};
    constexpr void (WorldCameraAnchor::*kColumns[])() = {&WorldCameraAnchor::Left, &WorldCameraAnchor::Center,
                                                         &WorldCameraAnchor::Right};
    // The tables follow the order of AnchorId, three to a row: MiddleRight is 5, so 5 / 3 = 1
    // picks Middle and 5 % 3 = 2 picks Right.
    const int anchor = static_cast<int>(anchorId);
    (this->*kRows[anchor / kAnchorsInRow])();
    (this->*kColumns[anchor % kAnchorsInRow])();
    Owner().SetLocalPosition(newPosition_);
}

} // namespace wenla
