/*
 * Arranges a tree of layouts in one recursive walk. On the way down each layout anchors its
 * children and imposes sizes; on the way back up it measures them, updates its extent and sets
 * positions. The places last applied are remembered, so an unforced pass with equal places moves
 * nothing.
 */
#include "engine/ui/layout/layout.h"

#include "engine/types/type_table.h"
#include "engine/ui/ui_rect.h"

namespace wenla {
namespace {

constexpr Anchors kTopLeft = Anchors::At({0, 1});

} // namespace

void Layout::Describe(TypeTable<Layout>& type) {
    type.Field("padding", &Layout::padding).Field("align", &Layout::align);
}

void Layout::Rebuild(const SceneObject& object) {
    Settle(object, true);
}

void Layout::Refresh(const SceneObject& object) {
    Settle(object, false);
}

Vec2 Layout::Aligned(Vec2 size, Vec2 room) const {
    // Spots count up from the bottom while corners count down, hence the flip: 50 high in a room
    // of 200, aligned to the top, gives 0.
    return (room - size) * Vec2{align.fraction.x, 1 - align.fraction.y};
}

void Layout::Settle(const SceneObject& object, bool force) {
    if (const Ref<UiRect> rect = object.Get<UiRect>()) {
        rect->Anchor();
    }

    // Sizes that a layout imposes go down the tree; sizes that follow content come back up it.
    const Ref<Layout> layout = object.Get<Layout>();
    const bool arranges = layout && layout->IsEnabled();
    std::vector<Place> places = arranges ? layout->PrepareChildren() : std::vector<Place>();
    for (const Hold<SceneObject>& child : object.ChildList()) {
        if (child->IsActive()) {
            Settle(*child, force);
        }
    }
    if (arranges) {
        layout->Arrange(std::move(places), force);
    }
}

Vec2 Layout::Room() const {
    return padding.Inside(UiRect::AreaOf(Owner())).Size();
}

std::vector<Layout::Place> Layout::PrepareChildren() const {
    std::vector<Place> places;
    const Vec2 room = Room();
    for (const Hold<SceneObject>& child : Owner().ChildList()) {
        if (!child->IsActive()) {
            continue;
        }
        const Ref<UiRect> found = child->Get<UiRect>();
        UiRect& rect = found ? *found : child->Add<UiRect>();
        if (rect.ignoreLayout) {
            continue;
        }
        rect.SetAnchors(kTopLeft);
        SizeChild(rect, room);
        places.push_back({rect, {}});
    }
    return places;
}

void Layout::Arrange(std::vector<Place> places, bool force) {
    std::vector<Vec2> sizes;
    for (const Place& place : places) {
        // Read only now, because settling the children may have changed their sizes.
        sizes.push_back(place.child->Size());
    }

    const Vec2 extent = Measure(sizes, Room()) + padding.Total();
    // The new extent is stored first, as the owner's size may follow it; that is also why Room is
    // asked again below.
    if (std::exchange(extent_, extent) != extent) {
        UiRect::AnchorChildren(Owner());
    }

    const std::vector<Vec2> corners = Corners(sizes, Room());
    for (size_t i = 0; i < places.size(); ++i) {
        const Vec2 topLeft{padding.left + corners[i].x, -padding.top - corners[i].y};
        // Goes from the corner to the pivot: a child of 100 by 50 with a centred pivot moves by
        // (50, -25).
        places[i].position = topLeft + sizes[i] * (places[i].child->Pivot() - kTopLeft.min);
    }
    // One differing place is enough to set them all again.
    if (force || places != places_) {
        for (const Place& place : places) {
            place.child->SetAnchoredPosition(place.position);
        }
        places_ = std::move(places);
    }
}

} // namespace wenla
