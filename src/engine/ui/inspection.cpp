/*
 * Answers, in screen pixels, where an object is, whether it shows and whether a press gets to it.
 * Objects split into two kinds: interface ones are measured by their rectangle and clipped by
 * their canvas, the others by the bounds of their colliders or sprites. ShownRectOf joins both and
 * underlies the visibility and press checks. The press checks compare what the pointer system
 * finds at a point with what the object itself would answer to.
 */
#include "engine/ui/inspection.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/pointer/pointers.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/ui_rect.h"

#include <algorithm>

namespace wenla {
namespace {

/// Points tried along each side of an object whose middle is covered.
constexpr int kSamples = 9;

template <class Part>
std::optional<Rect> BoundsOf(const std::vector<Ref<Part>>& parts) {
    std::optional<Rect> bounds;
    for (const Ref<Part>& part : parts) {
        // Disabled parts do not count, so the result is empty when no part is enabled, which sends
        // WorldBoundsOf on to its next source.
        if (part->IsEnabled()) {
            bounds = bounds ? bounds->Union(part->Bounds()) : part->Bounds();
        }
    }
    return bounds;
}

bool IsInterface(const SceneObject& object) {
    // An object under a canvas that has its own collider or sprite renderer is treated as part of
    // the world.
    return Canvas::RootAbove(object) && !object.Get<Collider>() && !object.Get<SpriteRenderer>();
}

Rect WorldBoundsOf(const SceneObject& object) {
    // The first source with an enabled part wins and they are never merged, so an object's own
    // collider decides even if its sprite is larger.
    std::optional<Rect> bounds = BoundsOf(object.GetAll<Collider>());
    if (!bounds) {
        bounds = BoundsOf(object.GetAll<SpriteRenderer>());
    }
    if (!bounds) {
        bounds = BoundsOf(object.FindAllBelow<SpriteRenderer>());
    }
    if (!bounds) {
        bounds = BoundsOf(object.FindAllBelow<Collider>());
    }
    return bounds.value_or(Rect::Around(object.Position(), {}));
}

/// The part of its rectangle that is on the screen and not clipped away; it may be a single point.
std::optional<Rect> ShownRectOf(const SceneObject& object) {
    // A determinant of 0 means that the object is scaled flat and covers nothing.
    if (!object.IsActiveInWorld() || object.WorldMatrix().Determinant() == 0) {
        return std::nullopt;
    }
    Rect window = Screen::Area();
    if (IsInterface(object)) {
        const std::optional<UiView> view = Canvas::ViewOf(object, WorldToScreenFor(object), false);
        if (!view) {
            return std::nullopt;
        }
        window = window.Intersection(view->clip.value_or(window));
    }
    const Rect whole = ScreenRectOf(object);
    const Rect shown = whole.Intersection(window);
    // An empty rectangle overlaps nothing, so its centre is tested instead; otherwise an object
    // known only by its position could never be seen.
    const bool seen = whole.IsEmpty() ? window.Contains(whole.Center()) : !shown.IsEmpty();
    return seen ? std::optional(shown) : std::nullopt;
}

bool IsWithinColliders(const SceneObject& object, Vec2 screenPoint) {
    const Vec2 point = WorldToScreenFor(object).Inverse().value_or(Affine{}).Apply(screenPoint);
    const std::vector<Ref<Collider>> colliders = object.GetAll<Collider>();
    // Without an enabled collider there is no shape to test, and the bounds already checked by the
    // caller decide.
    return !BoundsOf(colliders) ||
           std::any_of(colliders.begin(), colliders.end(),
                       [&](const Ref<Collider>& one) { return one->Contains(point); });
}

/// For a point on the screen, given what a press there would reach.
bool PressReaches(const SceneObject& object, Vec2 screenPoint, const PressTargets& reached) {
    // A hit on the object or on something below it settles the matter before any geometry is
    // needed.
    if (reached.hit && reached.hit->IsWithin(object)) {
        return true;
    }
    const std::optional<Rect> shown = ShownRectOf(object);
    if (!shown || !shown->Contains(screenPoint) || !IsWithinColliders(object, screenPoint)) {
        return false;
    }
    const PressTargets own = Pointers::TargetsOf(const_cast<SceneObject&>(object));
    if (own.HasHandler()) {
        // Something else may lie on top and still serve the same control: a press on a button's
        // icon also counts for its label, as both lead to the same targets.
        return own.press == reached.press && own.click == reached.click && own.drag == reached.drag;
    }
    // With no handler of its own, the object is blocked only by a hit on the interface layer that
    // is not one of its ancestors.
    return !reached.hit || object.IsWithin(*reached.hit) || reached.hit->GetLayer() != Layer::Ui();
}

} // namespace

Rect ScreenRectOf(const SceneObject& object) {
    return IsInterface(object) ? ObjectToScreen(object).Apply(UiRect::AreaOf(object))
                               : WorldToScreenFor(object).Apply(WorldBoundsOf(object));
}

bool IsVisible(const SceneObject& object) {
    // Only the tint is read from this view, so no real transform is passed. An object without a
    // view has no group to fade it.
    const std::optional<UiView> view = Canvas::ViewOf(object, {}, false);
    return ShownRectOf(object) && (!view || view->tint.a > 0);
}

std::optional<std::string> ShownTextOf(const SceneObject& object) {
    const Ref<UiText> text = object.Get<UiText>();
    return text ? std::optional(text->ShownText()) : std::nullopt;
}

bool PressReaches(const SceneObject& object, Vec2 screenPoint) {
    return Screen::Area().Contains(screenPoint) &&
           PressReaches(object, screenPoint, Pointers::TargetsAt(screenPoint));
}

std::optional<Vec2> PointThatReaches(const SceneObject& object) {
    const std::optional<Rect> shown = ShownRectOf(object);
    if (!shown) {
        return std::nullopt;
    }

    std::vector<Vec2> fractions;
    for (int row = 0; row < kSamples; ++row) {
        for (int column = 0; column < kSamples; ++column) {
            // Samples sit in the middle of 9 by 9 cells, from 0.056 to 0.944. As 9 is odd, the
            // fifth lands exactly on 0.5, so the middle is among them.
            fractions.push_back(Vec2{static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f} /
                                kSamples);
        }
    }
    const Vec2 middle = Vec2::All(0.5f);
    // A stable sort keeps equally distant points in row order, so the same scene gives the same
    // answer.
    std::stable_sort(fractions.begin(), fractions.end(),
                     [&](Vec2 a, Vec2 b) { return Distance(a, middle) < Distance(b, middle); });
    std::vector<Vec2> points;
    for (Vec2 fraction : fractions) {
        if (Screen::Area().Contains(shown->At(fraction))) {
            points.push_back(shown->At(fraction));
        }
    }
    // The middle mostly does. When it does not, all the others are looked at in one go.
    if (!points.empty() && PressReaches(object, points.front())) {
        return points.front();
    }
    const std::vector<PressTargets> reached = Pointers::TargetsAt(points);
    // Results line up with the points by index. It starts at 1 because the first point has just
    // been tried.
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (PressReaches(object, points[i], reached[i])) {
            return points[i];
        }
    }
    return std::nullopt;
}

} // namespace wenla
