/*
 * Finds the transform from an object to screen pixels. The object's root canvas, or its layer if
 * it has none, decides which camera shows it.
 */
#include "engine/ui/screen_space.h"

#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/ui/canvas.h"

namespace wenla {

Affine WorldToScreenFor(const SceneObject& object) {
    const Ref<Canvas> canvas = Canvas::RootAbove(object);
    if (canvas && canvas->IsOverlay()) {
        return {};
    }

    std::vector<Ref<Camera>> cameras = Rendering::ScreenCameras();
    // The main camera goes first because the first match wins; should it appear again later, that
    // changes nothing.
    cameras.insert(cameras.begin(), Camera::Main());
    for (const Ref<Camera>& camera : cameras) {
        if (camera && (canvas ? canvas->IsShownBy(camera.Get()) : camera->layers.Has(object.GetLayer()))) {
            return camera->ToTarget(Screen::Size());
        }
    }
    return {};
}

Affine ObjectToScreen(const SceneObject& object) {
    return WorldToScreenFor(object) * object.WorldMatrix();
}

} // namespace wenla
