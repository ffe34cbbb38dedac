/// Takes a photo through a camera, and saves it in three sizes to the folder "Photos".
#pragma once

#include "engine/core/routine.h"

namespace wenla {

class Camera;
class SceneObject;

class TakePhotoService final : public Object {
public:
    /// Hides `canvas` until the photo is taken.
    void Aim(Camera& camera, SceneObject& canvas);
    /// Over the next few frames, on the room's object. Does nothing before `Aim`.
    void TakeFromPopupAim();
    void PopupAimCloseHandler() {}

private:
    Routine TakePhoto();

    Ref<Camera> camera_;
    Ref<SceneObject> canvas_;
};

} // namespace wenla
