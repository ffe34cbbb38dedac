/// The base of the components that a canvas meets as it walks its objects, to draw or to find a press.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

#include <optional>

namespace wenla {

class DrawList;

/// How one object appears. Its children start from it.
struct UiView {
    Affine toScreen;
    /// The object's rectangle, in its own space.
    Rect area;
    Color tint;
    /// In screen pixels.
    std::optional<Rect> clip;
    bool catchesPointer = true;
    /// False while finding a press, which mere looks must not move.
    bool drawing = false;
};

class UiElement : public Component {
public:
    /// Changes the view of its object, before anything on that object is drawn.
    virtual void Affect(UiView&) const {}
    virtual void Draw(DrawList&, const UiView&) const {}
    /// `point` and `area` are in the object's own space.
    virtual bool Catches(Vec2 /*point*/, const Rect& /*area*/) const { return false; }

    /// Its object's rectangle, in that object's space.
    Rect Area() const;
};

/// Calls `visit` with each running element of `object`. It must not change the hierarchy.
template <class Visit>
void ForEachElement(const SceneObject& object, Visit visit) {
    for (const Hold<Component>& component : object.ComponentList()) {
        const auto* element = dynamic_cast<const UiElement*>(component.Get());
        if (element && element->IsRunning()) {
            visit(*element);
        }
    }
}

} // namespace wenla
