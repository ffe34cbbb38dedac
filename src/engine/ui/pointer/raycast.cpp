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

bool Catches(const SceneObject& object, const UiView& view, Vec2 screenPoint) {
    const std::optional<Affine> toLocal = view.toScreen.Inverse();
    if (!toLocal || !view.catchesPointer || (view.clip && !view.clip->Contains(screenPoint))) {
        return false;
    }
    bool catches = false;
    ForEachElement(object, [&](const UiElement& element) {
        catches = catches || element.Catches(toLocal->Apply(screenPoint), view.area);
    });
    return catches;
}

/// A collider lies as deep as the picture that it stands for, and under everything if there is none.
int RankOf(const Collider& collider, const std::vector<const Drawable*>& drawn) {
    const Ref<Drawable> below = collider.Owner().FindBelow<Drawable>();
    return IndexOf(drawn, (below ? below : collider.Owner().FindAbove<Drawable>()).Get());
}

/// Adds, back to front, the hits that one camera shows, or those of the overlay.
void CastThrough(const Camera* camera, const DrawOrder& order, Vec2 screenPoint,
                 std::vector<PointerHit>& hits) {
    const std::vector<const Drawable*> drawn = order.SeenBy(camera);
    std::vector<RankedHit> found;
    if (camera) {
        for (const Ref<Collider>& collider :
             Physics::AtPoint(camera->ScreenToWorld(screenPoint), camera->layers)) {
            found.push_back({{collider->Owner(), {}}, RankOf(*collider, drawn)});
        }
    }
    const Affine worldToScreen = camera ? camera->ToTarget(Screen::Size()) : Affine{};
    for (int rank = 0; rank < Count(drawn); ++rank) {
        const auto* canvas = dynamic_cast<const Canvas*>(drawn[rank]);
        if (!canvas || !canvas->IsShownBy(camera)) {
            continue;
        }
        canvas->Walk(worldToScreen, false, [&](SceneObject& object, const UiView& view) {
            if (Catches(object, view, screenPoint)) {
                found.push_back({{object, Canvas::RootAbove(object)}, rank});
            }
        });
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const RankedHit& a, const RankedHit& b) { return a.rank < b.rank; });
    for (RankedHit& ranked : found) {
        hits.push_back(std::move(ranked.hit));
    }
}

} // namespace

std::vector<PointerHit> Raycast(Vec2 screenPoint) {
    DrawOrder order;
    order.Collect();
    std::vector<PointerHit> hits;
    for (const Ref<Camera>& camera : Rendering::ScreenCameras()) {
        CastThrough(camera.Get(), order, screenPoint, hits);
    }
    CastThrough(nullptr, order, screenPoint, hits);
    std::reverse(hits.begin(), hits.end());
    return hits;
}

} // namespace wenla
