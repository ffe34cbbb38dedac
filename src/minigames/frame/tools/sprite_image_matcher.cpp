/*
 * Measures an interface image's picture in world units and scales a sprite until its bounds are
 * equally large. Tools call Match() directly for their copies; the component does the same once at
 * start.
 */
#include "minigames/frame/tools/sprite_image_matcher.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/type_table.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/ui_image.h"

namespace wenla {

void SpriteImageMatcher::Describe(TypeTable<SpriteImageMatcher>& type) {
    type.Required("sprite", &SpriteImageMatcher::sprite)
        .Required("image", &SpriteImageMatcher::image)
        .Field("matchPosition", &SpriteImageMatcher::matchPosition);
}

void SpriteImageMatcher::OnStart() {
    // An image with no canvas above it is converted like an overlay one, although
    // IsOnWorldCanvas() answers true for it.
    Match(*sprite, *image, matchPosition, !Canvas::RootAbove(*image) || !IsOnWorldCanvas(*image));
}

void SpriteImageMatcher::Match(SceneObject& targetSprite, const SceneObject& targetImage, bool matchPos,
                               bool overlayImage) {
    const auto inWorld = [&](Vec2 point) {
        return overlayImage ? Camera::Main()->ScreenToWorld(point) : point;
    };
    const Rect picture = targetImage.WorldMatrix().Apply(targetImage.Get<UiImage>()->PictureArea());
    // Both corners are converted before subtracting, because the camera maps points and not
    // lengths.
    const Vec2 wanted = inWorld(picture.max) - inWorld(picture.min);
    const Rect bounds = targetSprite.FindBelow<SpriteRenderer>()->Bounds();
    if (!bounds.IsEmpty()) {
        // The current scale is multiplied by the ratio of sizes, for each axis separately: a
        // sprite 4 units wide at scale 1, for a picture 2 wide, gets 0.5. Empty bounds are
        // skipped, as they would divide by zero.
        targetSprite.SetLocalScale(targetSprite.LocalScale() * wanted / bounds.Size());
    }
    if (matchPos) {
        targetSprite.SetPosition(inWorld(targetImage.Position()));
    }
}

bool IsOnWorldCanvas(const SceneObject& object) {
    const Ref<Canvas> canvas = Canvas::RootAbove(object);
    return !canvas || !canvas->IsOverlay();
}

bool CameraExtention::IsWorldPointInCameraView(const Camera& camera, Vec2 point) {
    return camera.View().Contains(point);
}

} // namespace wenla
