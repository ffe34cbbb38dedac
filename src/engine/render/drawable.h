/// The base of every component that is sorted and drawn: sprites, lines, particles and canvases.
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

#include <optional>

namespace wenla {

class Camera;
class DrawList;

/// What is being drawn, and onto what.
struct DrawView {
    /// Null for the overlay, whose world is the screen's pixels.
    const Camera* camera = nullptr;
    /// From the world to the target's pixels.
    Affine toTarget;
};

class Drawable : public Component {
public:
    /// Higher is nearer. Equal orders are drawn in hierarchy order.
    int order = 0;

    /// Says that this is a canvas. All that lies below an overlay canvas is drawn after every camera.
    enum class CanvasRole { None, InWorld, Overlay };
    virtual CanvasRole GetCanvasRole() const { return CanvasRole::None; }

    /// True when it is not sorted by `order`: the canvas above calls `Draw` in turn among its graphics.
    virtual bool FollowsCanvas() const { return false; }

    /// Adds its quads. Only called while it is running.
    void Draw(DrawList& list, const DrawView& view);

    /// The box in the world that its drawing takes up; none for a canvas, which is laid out, not drawn there.
    virtual std::optional<Rect> WorldBounds() const { return std::nullopt; }

    static void Describe(TypeTable<Drawable>& type);

protected:
    /// The list's transform already leads from this object's own space. A hook must leave clips, mask and
    /// opacity as it found them, and must not change the hierarchy.
    virtual void OnDraw(DrawList& list, const DrawView& view) = 0;
};

/// Sorts all that is on and below its object as one thing, at this order; their own orders count only
/// among themselves.
class SortingGroup final : public Component {
public:
    int order = 0;

    static void Describe(TypeTable<SortingGroup>& type);
};

} // namespace wenla
