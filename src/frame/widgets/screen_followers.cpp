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
    check.Expect(spriteSize.x > 0, "spriteSize needs a width");
}

void WorldSpriteFullScreen::OnUpdate() {
    const float viewWidth = ScreenRatio() * 2 * cameraSize;
    Owner().SetLocalScale(Vec2::All(viewWidth * pixelsPerUnit / spriteSize.x));
}

void WorldCameraAnchor::Describe(TypeTable<WorldCameraAnchor>& type) {
    type.Field("anchorId", &WorldCameraAnchor::anchorId)
        .Required("camera", &WorldCameraAnchor::camera)
        .Operation("Rebuild", &WorldCameraAnchor::Rebuild);
}

void WorldCameraAnchor::OnUpdate() {
    const float ratio = ScreenRatio();
    if (Abs(ratio - lastScreenRatio_) > kNoticeableRatioChange || anchorId != lastAnchorId_) {
        Rebuild();
    }
    lastScreenRatio_ = ratio;
    lastAnchorId_ = anchorId;
}

void WorldCameraAnchor::Rebuild() const {
    const int row = static_cast<int>(anchorId) / kAnchorsInRow;
    const int column = static_cast<int>(anchorId) % kAnchorsInRow;
    const Vec2 side{static_cast<float>(column - 1), static_cast<float>(1 - row)};
    Owner().SetLocalPosition(side * camera->HalfView());
}

} // namespace wenla
