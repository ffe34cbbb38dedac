/*
 * Turns the registered cameras and the collected drawables into draw lists, and hands those to the
 * backend when pixels are wanted. Frame and TakeScreenshot both go through ListScreen, while
 * TakePicture lists a single camera with an order of its own. Cameras, the shared order and the
 * frame belong to a run; the backend pointer does not, and is never deleted here.
 */
#include "engine/render/rendering.h"

#include "engine/core/per_run.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/render/pipeline/draw_order.h"
#include "engine/render/pipeline/render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/type_registry.h"

#include <algorithm>
#include <limits>

namespace wenla {
namespace {

/// The host's, so it outlasts a run.
RenderBackend* backend = nullptr;

struct RenderState {
    std::vector<Ref<Camera>> cameras;
    /// Kept between frames for their memory.
    DrawOrder order;
    DrawList frame;
};

// A background that was set wins. Otherwise a camera for the screen gets black, and one for
// pictures stays transparent.
Color BackgroundOf(const Camera& camera) {
    return camera.background.value_or(camera.DrawsToScreen() ? Color::Black() : Color::Clear());
}

Vec2 SizeOf(const DrawList& list) {
    return {static_cast<float>(list.Width()), static_cast<float>(list.Height())};
}

// Cameras without `amongOverlays` come first, by depth. The overlay follows in bands, with the
// lifted cameras between them.
void ListScreen(DrawList& list, int scale) {
    const std::vector<Ref<Camera>> cameras = Rendering::ScreenCameras();
    // Only the lowest camera's background is used, and it is made opaque.
    const Color background = cameras.empty() ? Color::Black() : BackgroundOf(*cameras.front()).WithAlpha(1);
    DrawOrder& order = PerRun<RenderState>().order;
    order.Collect();
    list.Begin(Screen::Width() * scale, Screen::Height() * scale, background);
    std::vector<Ref<Camera>> lifted;
    for (const Ref<Camera>& camera : cameras) {
        if (camera->amongOverlays) {
            lifted.push_back(camera);
        } else {
            order.Draw(list, {camera.Get(), camera->ToTarget(SizeOf(list))});
        }
    }
    // Stable, so cameras lifted to the same place keep their order by depth.
    std::stable_sort(lifted.begin(), lifted.end(), [](const Ref<Camera>& a, const Ref<Camera>& b) {
        return *a->amongOverlays < *b->amongOverlays;
    });
    // The overlay has no camera; its transform only enlarges it to match a screenshot's scale.
    const DrawView overlay{nullptr, Affine::From({}, 0, Vec2::All(static_cast<float>(scale)))};
    int from = std::numeric_limits<int>::min();
    for (const Ref<Camera>& camera : lifted) {
        // Cameras lifted to 5 and 10 give the overlay up to 5, the first camera, the overlay from
        // 5 to 10, the second camera, and then the rest from 10.
        order.Draw(list, overlay, from, camera->amongOverlays);
        from = *camera->amongOverlays;
        order.Draw(list, {camera.Get(), camera->ToTarget(SizeOf(list))});
    }
    // Without lifted cameras `from` is still the lowest int, so this draws the whole overlay.
    order.Draw(list, overlay, from);
    list.End();
}

Bitmap Capture(const DrawList& list) {
    return backend ? backend->Capture(list) : Bitmap(list.Width(), list.Height());
}

} // namespace

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Texture, Sprite, ColorShift, Camera, SortingGroup, SpriteRenderer, SpriteMask, LineRenderer,
              ParticleEffect>();
}

const DrawList& Rendering::Frame() {
    DrawList& list = PerRun<RenderState>().frame;
    ListScreen(list, 1);
    return list;
}

Bitmap Rendering::TakeScreenshot(int scale) {
    // A list of its own, so that one returned by Frame stays as it was.
    DrawList list;
    ListScreen(list, Max(scale, 1));
    return Capture(list);
}

Bitmap Rendering::TakePicture(const Camera& camera, int width, int height) {
    // A picture taken as a scene opens waits for its own textures, and the screen would wait for its own
    // after it; this way they decode side by side.
    if (backend) {
        // Frame refills the run's shared list, so taking a picture also replaces what an earlier
        // Frame call returned.
        backend->Foresee(Frame());
    }
    DrawOrder order;
    order.Collect();
    DrawList list;
    list.Begin(width, height, BackgroundOf(camera));
    // The view is fitted to the size of the picture, not the screen, so `Begin` has to set the
    // list's size first.
    order.Draw(list, {&camera, camera.ToTarget(SizeOf(list))});
    list.End();
    return Capture(list);
}

void Rendering::SetBackend(RenderBackend* newBackend) {
    backend = newBackend;
}

void Rendering::Sweep() {
    if (backend) {
        backend->Sweep();
    }
}

std::vector<Ref<Camera>> Rendering::ScreenCameras() {
    std::vector<Ref<Camera>> cameras = PerRun<RenderState>().cameras;
    // Works on a copy, so the cameras left out stay registered. Empty references must go before
    // the sort, which reads `depth` through them.
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera || !camera->DrawsToScreen(); });
    // Cameras of equal depth keep the order in which they were added.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth < b->depth; });
    return cameras;
}

void Rendering::AddCamera(Camera& camera) {
    PerRun<RenderState>().cameras.emplace_back(camera);
}

void Rendering::RemoveCamera(const Camera& camera) {
    std::erase(PerRun<RenderState>().cameras, &camera);
}

} // namespace wenla
