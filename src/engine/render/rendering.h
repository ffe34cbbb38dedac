/// Turns the world into draw lists, for the screen and for pictures.
#pragma once

#include "engine/core/ref.h"
#include "engine/render/bitmap.h"
#include "engine/types/describe.h"

#include <vector>

namespace wenla {

class Camera;
class DrawList;
class RenderBackend;

void RegisterRenderTypes(TypeRegistry& types);

class Rendering {
public:
    /// Lists the screen as it is now: every camera by depth, then the overlay. The list is valid until the
    /// next call. Nothing is decoded or drawn for it.
    static const DrawList& Frame();

    /// The screen as it is now, `scale` times its size.
    static Bitmap TakeScreenshot(int scale = 1);
    /// One camera's view, without overlays.
    static Bitmap TakePicture(const Camera& camera, int width, int height);

    /// For hosts; null takes it away. Without one, pictures come out blank.
    static void SetBackend(RenderBackend* backend);
    /// Gives back the memory of textures that were not drawn lately.
    static void Sweep();

    /// Those that are running, from the lowest depth up.
    static std::vector<Ref<Camera>> ScreenCameras();

private:
    friend class Camera;
    static void AddCamera(Camera& camera);
    static void RemoveCamera(const Camera& camera);
};

} // namespace wenla
