#include "engine/ui/pointer/raycast.h"

#include "engine/core/lists.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/pipeline/draw_order.h"
#include "engine/render/rendering.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_element.h"

#include <algorithm>

namespace wenla {
namespace {

struct RankedHit {
    PointerHit hit;
    /// The place of what shows it among all that its camera draws.
    int rank = 0;
};

/// Which of `screenPoints` the object catches, with one inversion for them all.
void MarkCatches(const SceneObject& object, const UiView& view, const std::vector<Vec2>& screenPoints,
                 std::vector<bool>& caught) {
    const std::optional<Affine> toLocal = view.toScreen.Inverse();
    if (!toLocal || !view.catchesPointer) {
        return;
    }
    for (std::size_t i = 0; i < screenPoints.size(); ++i) {
        const Vec2 point = screenPoints[i];
        bool catches = false;
        if (!view.clip || view.clip->Contains(point)) {
            ForEachElement(object, [&](const UiElement& element) {
                catches = catches || element.Catches(toLocal->Apply(point), view.area);
            });
        }
        caught[i] = catches;
    }
}

/// A collider lies as deep as the picture that it stands for, and under everything if there is none.
int RankOf(const Collider& collider, const std::vector<const Drawable*>& drawn) {
    const Ref<Drawable> below = collider.Owner().FindBelow<Drawable>();
    return IndexOf(drawn, (below ? below : collider.Owner().FindAbove<Drawable>()).Get());
}

/// Adds, back to front, the hits that one camera shows at each point, or those of the overlay. The walk
/// through the interface is the costly part, so it is made once for all the points.
void CastThrough(const Camera* camera, const DrawOrder& order, const std::vector<Vec2>& screenPoints,
                 std::vector<std::vector<PointerHit>>& hits) {
    const std::vector<const Drawable*> drawn = order.SeenBy(camera);
    std::vector<std::vector<RankedHit>> found(screenPoints.size());
    if (camera) {
        for (std::size_t i = 0; i < screenPoints.size(); ++i) {
            for (const Ref<Collider>& collider :
                 Physics::AtPoint(camera->ScreenToWorld(screenPoints[i]), camera->layers)) {
                found[i].push_back({{collider->Owner(), {}}, RankOf(*collider, drawn)});
            }
        }
    }
    const Affine worldToScreen = camera ? camera->ToTarget(Screen::Size()) : Affine{};
    std::vector<bool> caught(screenPoints.size());
    for (int rank = 0; rank < Count(drawn); ++rank) {
        const auto* canvas = dynamic_cast<const Canvas*>(drawn[rank]);
        if (!canvas || !canvas->IsShownBy(camera)) {
            continue;
        }
        canvas->Walk(worldToScreen, false, [&](SceneObject& object, const UiView& view) {
            std::fill(caught.begin(), caught.end(), false);
            MarkCatches(object, view, screenPoints, caught);
            for (std::size_t i = 0; i < screenPoints.size(); ++i) {
                if (caught[i]) {
                    found[i].push_back({{object, Canvas::RootAbove(object)}, rank});
                }
            }
        });
    }
    for (std::size_t i = 0; i < screenPoints.size(); ++i) {
        std::stable_sort(found[i].begin(), found[i].end(),
                         [](const RankedHit& a, const RankedHit& b) { return a.rank < b.rank; });
        for (RankedHit& ranked : found[i]) {
            hits[i].push_back(std::move(ranked.hit));
        }
    }
}

} // namespace

std::vector<PointerHit> Raycast(Vec2 screenPoint) {
    return std::move(Raycast(std::vector{screenPoint}).front());
}

std::vector<std::vector<PointerHit>> Raycast(const std::vector<Vec2>& screenPoints) {
    DrawOrder order;
    order.Collect();
    std::vector<std::vector<PointerHit>> hits(screenPoints.size());
    for (const Ref<Camera>& camera : Rendering::ScreenCameras()) {
        CastThrough(camera.Get(), order, screenPoints, hits);
    }
    CastThrough(nullptr, order, screenPoints, hits);
    for (std::vector<PointerHit>& each : hits) {
        std::reverse(each.begin(), each.end());
    }
    return hits;
}

} // namespace wenla
