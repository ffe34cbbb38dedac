/*
 * Walks the hierarchy into a flat list sorted from back to front, from which one camera's view or
 * the overlay is drawn or listed. Parents come before children and sorting is stable, so equal
 * orders keep hierarchy order. Entries hold plain pointers, so Collect must run again after the
 * hierarchy changes and before Draw or SeenBy.
 */
#include "engine/render/pipeline/draw_order.h"

#include "engine/core/guard.h"
#include "engine/render/camera.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace wenla {

void DrawOrder::Collect() {
    entries_.clear();
    for (const Ref<SceneObject>& root : World::Roots()) {
        Collect(*root, false);
    }
    SortFrom(0);
}

void DrawOrder::Collect(const SceneObject& object, bool overlay) {
    if (!object.IsActiveInWorld()) {
        return;
    }
    const std::size_t first = entries_.size();
    const SortingGroup* group = nullptr;
    for (const Hold<Component>& held : object.ComponentList()) {
        Component& component = *held;
        if (auto* drawable = CastTo<Drawable>(component)) {
            // Passed by value, so an overlay canvas marks its object's later components and all
            // descendants, but no siblings.
            overlay = overlay || drawable->GetCanvasRole() == Drawable::CanvasRole::Overlay;
            if (drawable->IsRunning() && !drawable->FollowsCanvas()) {
                entries_.push_back({drawable, drawable->order, overlay});
            }
        } else if (typeid(component) == typeid(SortingGroup) && component.IsRunning()) {
            group = static_cast<const SortingGroup*>(&component);
        }
    }
    for (const Hold<SceneObject>& child : object.ChildList()) {
        Collect(*child, overlay);
    }
    if (group) {
        // Sorts are stable, so a run of equal orders stays together and in this sequence.
        SortFrom(first);
        // With group order 5, members of orders 2 and -1 are sorted to -1, 2 and then both become
        // 5, so an outside 3 cannot come between them.
        for (std::size_t i = first; i < entries_.size(); ++i) {
            entries_[i].order = group->order;
        }
    }
}

void DrawOrder::SortFrom(std::size_t first) {
    std::stable_sort(entries_.begin() + static_cast<std::ptrdiff_t>(first), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
}

void DrawOrder::Draw(DrawList& list, const DrawView& view, int from, std::optional<int> below) const {
    for (const Entry& entry : entries_) {
        Drawable& drawable = *entry.drawable;
        // `from` is included and `below` is not, so two calls that meet at one order draw nothing
        // twice.
        if (entry.order < from || (below && entry.order >= *below) || !entry.IsSeenBy(view.camera)) {
            continue;
        }
        if (!Guard(&drawable, "drawing", [&] { drawable.Draw(list, view); })) {
            // A drawable that failed midway may have left a clip, mask or opacity behind, which
            // would spoil the next one.
            list.ResetState();
        }
    }
}

std::vector<const Drawable*> DrawOrder::SeenBy(const Camera* camera) const {
    std::vector<const Drawable*> seen;
    for (const Entry& entry : entries_) {
        if (entry.IsSeenBy(camera)) {
            seen.push_back(entry.drawable);
        }
    }
    return seen;
}

bool DrawOrder::Entry::IsSeenBy(const Camera* camera) const {
    return camera ? !overlay && camera->layers.Has(drawable->Owner().GetLayer()) : overlay;
}

} // namespace wenla
