/// Gives a sprite the size, and perhaps the place, of an interface image.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Camera;

class SpriteImageMatcher final : public Component {
public:
    Ref<SceneObject> sprite;
    Ref<SceneObject> image;
    bool matchPosition = false;

    static void Match(SceneObject& targetSprite, const SceneObject& targetImage, bool matchPos,
                      bool overlayImage);

    static void Describe(TypeTable<SpriteImageMatcher>& type);

private:
    void OnStart() override;
};

/// Whether an interface object's positions are world units rather than screen pixels.
bool IsOnWorldCanvas(const SceneObject& object);

struct CameraExtention {
    static bool IsWorldPointInCameraView(const Camera& camera, Vec2 point);
};

} // namespace wenla
