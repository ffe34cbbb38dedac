/// World objects that follow the shape of the screen.
#pragma once

#include "engine/core/enums.h"
#include "engine/scene/component.h"

namespace wenla {

class Camera;

/// Scales a sprite so that it spans the width of the screen.
class WorldSpriteFullScreen final : public Component {
public:
    /// In pixels; only the width counts.
    Vec2 spriteSize;
    /// Half the height that the camera sees. The camera itself is not asked.
    float cameraSize = 6.5f;
    float pixelsPerUnit = 100;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<WorldSpriteFullScreen>& type);

private:
    void OnUpdate() override;
};

/// In reading order.
WENLA_ENUM(AnchorId, TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter, MiddleRight, BottomLeft,
           BottomCenter, BottomRight)

/// Pins a child of a camera to a corner or an edge of its view, or to its middle.
class WorldCameraAnchor final : public Component {
public:
    AnchorId anchorId = AnchorId::TopLeft;
    Ref<Camera> camera;

    void Rebuild();
    // Each sets one coordinate of the place being built; the object moves only at the end of `Rebuild`.
    void Top();
    void Middle();
    void Bottom();
    void Left();
    void Center();
    void Right();

    static void Describe(TypeTable<WorldCameraAnchor>& type);

private:
    /// No screen has it, so the first frame rebuilds.
    static constexpr float kUnseenRatio = 15478;

    void OnUpdate() override;
    /// Half the height that the camera sees.
    float HalfHeight() const;

    Vec2 newPosition_;
    float screenRatio_ = 0;
    float lastScreenRatio_ = kUnseenRatio;
    AnchorId lastAnchorId_ = AnchorId::TopLeft;
};

} // namespace wenla
