/// The assets that belong to no other module.
#pragma once

#include "engine/assets/address.h"
#include "engine/assets/asset.h"

namespace wenla {

class SceneObject;

class TextAsset final : public Asset {
public:
    std::string text;

    static void Describe(TypeTable<TextAsset>& type);
};

/// A named path of a drawing, in world units from the drawing's origin.
class Shape final : public Asset {
public:
    /// Flattened. The first point of a closed shape is not repeated.
    std::vector<Vec2> points;
    /// As cubic Bezier segments: a start, then two handles and an end for each.
    std::vector<Vec2> curve;
    bool closed = false;

    Rect Bounds() const;
    std::optional<Vec2> Place() const override { return Bounds().Center(); }
    std::vector<Vec2> Points() const override { return points; }

    static void Describe(TypeTable<Shape>& type);
};

/// What the engine starts with: the asset whose address is "Launch".
class Launch final : public Asset {
public:
    /// The template that carries the installers.
    Ref<SceneObject> context;
    SceneAddress firstScene;

    static void Describe(TypeTable<Launch>& type);
};

} // namespace wenla
