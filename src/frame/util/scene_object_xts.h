/// Shorthands for changing a scene object's layer, or one coordinate of its place.
#pragma once

#include "engine/scene/scene_object.h"

namespace wenla {

class SceneObjectXts {
public:
    static void SetLayerRecursively(SceneObject& object, Layer layer) {
        object.SetLayer(layer);
        for (const Hold<SceneObject>& child : object.ChildList()) {
            SetLayerRecursively(*child, layer);
        }
    }
    static void SetLayerRecursively(SceneObject& object, std::string_view layerName) {
        SetLayerRecursively(object, Layer::Named(layerName));
    }
};

class TransformXts {
public:
    static void SetX(Transform& transform, float x) { SetXY(transform, x, transform.Position().y); }
    static void SetY(Transform& transform, float y) { SetXY(transform, transform.Position().x, y); }
    static void SetXY(Transform& transform, float x, float y) { transform.SetPosition({x, y}); }
    static void SetXY(Transform& transform, Vec2 point) { SetXY(transform, point.x, point.y); }
    /// Our world is flat: an object has no depth, and what is drawn over what comes from sorting orders.
    /// So there is nothing to set, and x and y stay as they are.
    static void SetZ(Transform&, float) {}

    static void SetLocalX(Transform& transform, float x) {
        SetLocalXY(transform, x, transform.LocalPosition().y);
    }
    static void SetLocalY(Transform& transform, float y) {
        SetLocalXY(transform, transform.LocalPosition().x, y);
    }
    static void SetLocalXY(Transform& transform, float x, float y) { transform.SetLocalPosition({x, y}); }
    static void SetLocalXY(Transform& transform, Vec2 point) { SetLocalXY(transform, point.x, point.y); }
    /// As `SetZ`.
    static void SetLocalZ(Transform&, float) {}
};

} // namespace wenla
