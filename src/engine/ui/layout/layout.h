/// The base of the components that arrange their object's active children.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/placement.h"

#include <vector>

namespace wenla {

class UiRect;

/// It anchors each child to its top left. Children are moved only when their places change, so a tween may
/// borrow one meanwhile. A `UiRect` without a width or height takes it from the layout's content.
class Layout : public Component {
public:
    Margins padding;
    /// Where the children gather when there is room to spare.
    Spot align;

    /// Brings `object` and all below it up to date now; otherwise that happens before the frame is drawn.
    static void Rebuild(const SceneObject& object);
    /// The engine's form: it leaves alone the children whose places have not changed.
    static void Refresh(const SceneObject& object);

    /// The room that the children and the padding took when they were last arranged.
    Vec2 Extent() const { return extent_; }

    static void Describe(TypeTable<Layout>& type);

protected:
    // `room` is the size inside the padding. Corners are the children's top left ones, y down.
    virtual void SizeChild(UiRect& child, Vec2 room) const = 0;
    virtual Vec2 Measure(const std::vector<Vec2>& sizes, Vec2 room) const = 0;
    virtual std::vector<Vec2> Corners(const std::vector<Vec2>& sizes, Vec2 room) const = 0;

    /// The top left corner of something of that size, aligned in the room.
    Vec2 Aligned(Vec2 size, Vec2 room) const;

private:
    struct Place {
        Ref<UiRect> child;
        Vec2 position;

        bool operator==(const Place&) const = default;
    };

    static void Settle(const SceneObject& object, bool force);
    void OnEnabled() override { places_.clear(); }
    Vec2 Room() const;
    std::vector<Place> PrepareChildren() const;
    void Arrange(std::vector<Place> places, bool force);

    Vec2 extent_;
    std::vector<Place> places_;
};

} // namespace wenla
