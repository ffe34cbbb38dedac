/// Lowers a world object when the banner and the notch together need more room than it has to spare.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Camera;
class IAdsService;

class SetPosByBannerWorld final : public Component {
public:
    /// Its height above this object is the room that it has to spare.
    Ref<SceneObject> startingPoint;
    /// The main camera when not set. It must be level with the world's origin.
    Ref<Camera> cam;

    static void Describe(TypeTable<SetPosByBannerWorld>& type);

private:
    void OnStart() override;
    void UpdatePosition() const;

    Ref<IAdsService> adsService_;
    Vec2 defaultPosition_;
    float safeDistance_ = 0;
};

} // namespace wenla
